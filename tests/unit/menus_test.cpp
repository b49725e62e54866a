/*
 * Opens the level menu and the main menu of the real game and checks what taps, drags and keys do
 * to scenes, preferences and objects. Open builds an engine, writes the preferences, boots and
 * jumps to the menu; Run and Wait then move the virtual clock, so each wait is chosen to land
 * during or after an animation. The chosen level lives in static members of SelectLevel, which
 * tests read and sometimes set beforehand. Tests that need several engines reset engine_ before
 * the next Open.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/automation/script_parser.hpp"
#include "app/automation/script_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "shell/game_components.hpp"
#include "shell/level_menu/level_locker.hpp"
#include "shell/level_menu/level_unit.hpp"
#include "shell/level_menu/levels_panel.hpp"
#include "shell/level_menu/page_scroller.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/main_menu/select_option.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/sound/music_controller.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60;

// The real game on its real assets, taken straight to one of the menus with
// chosen preferences, and driven through automation commands.
class Menus : public ::testing::Test {
 protected:
  void Open(const std::string& scene,
            std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    // Preferences go in before Boot, so whatever reads them at start-up already finds them.
    for (const auto& [key, value] : prefs) engine_->services().prefs().SetInt(key, value);
    engine_->Boot();
    engine_->Step(kFrame);
    // Replaces the start-up scene after a single frame, without waiting for the intro to lead to a
    // door.
    engine_->LoadScene(scene);
    Wait(0.1);
  }
  void Wait(double seconds) {
    // Steps whole frames until the time is reached, so it never stops short: 0.02 s would take two
    // frames, about 0.033 s.
    for (double t = 0; t < seconds; t += kFrame) engine_->Step(kFrame);
  }
  // Runs automation lines; returns the runner's output.
  std::string Run(const std::string& lines, int expect = 0) {
    std::ostringstream out;
    // The runner's output is added to the failure message. EXPECT is used because ASSERT cannot
    // return from a function with a result.
    EXPECT_EQ(test::RunScript(*engine_, lines, out), expect) << out.str();
    return out.str();
  }
  std::string Scene() { return engine_->activeScene().name(); }
  PrefsStore& prefs() { return engine_->services().prefs(); }
  // Cell numbers start at 1 while level indices start at 0, so cell k + 1 stands for index k
  // throughout these tests.
  GameObject& Cell(int number) {
    GameObject* cell = engine_->Find("Canvas/Scroll/Content/" + std::to_string(number));
    EXPECT_NE(cell, nullptr) << number;
    return *cell;
  }
  LevelUnit& Unit(int number) {
    return *Cell(number).children().front()->GetComponent<LevelUnit>();
  }
  // Takes the middle of the object's own rectangle and maps it to canvas space, so scrolling and
  // scaling of its parents are included and two objects can be compared.
  static Vec2 Centre(const GameObject& obj) {
    Vec2 min, size;
    obj.LocalRect(min, size);
    return CanvasMatrix(obj).Apply(min + size * 0.5f);
  }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

// --- level menu ---

TEST_F(Menus, LevelCellsLockBeyondProgressAndHighlightTheHighestOpenOne) {
  // Nothing solved yet, progress just inside the second block of twelve, and the last playable
  // index.
  for (int maxLevel : {0, 12, 239}) {
    SCOPED_TRACE(maxLevel);
    Open("Level Menu", {{keys::kMaxLevel, maxLevel}});
    ASSERT_EQ(Scene(), "Level Menu");
    // 240 levels plus four "Coming Soon" cells.
    ASSERT_EQ(SelectLevel::instance->listUnit.size(), 244u);
    for (int k = 0; k < 244; ++k) {
      SCOPED_TRACE(k);
      LevelUnit& unit = Unit(k + 1);
      // The four extra cells never show a padlock, but they cannot be pressed either. With
      // progress 12, indices 13 to 239 are locked, while 240 to 243 show the open door and still
      // fail the interactable test below.
      const bool locked = k > maxLevel && k < 240;
      EXPECT_EQ(unit.lockImage->activeSelf(), locked);
      EXPECT_EQ(unit.unlockDoor->activeSelf(), !locked);
      EXPECT_EQ(Cell(k + 1).GetComponent<Button>()->interactable, k <= maxLevel);
      EXPECT_EQ(unit.numberText->text, k < 240 ? "Level " + std::to_string(k + 1) : "Coming Soon");
      const bool lit = Cell(k + 1).GetComponent<Image>()->color == SelectLevel::kHighlight;
      EXPECT_EQ(lit, k == maxLevel);
    }
    // Destroys the old engine before Open makes the next one on the same data directory; a plain
    // assignment would let the two overlap.
    engine_.reset();
  }
}

TEST_F(Menus, EachOpenCellLoadsTheGameplaySceneOfItsBlock) {
  Open("Level Menu", {{keys::kMaxLevel, 239}});
  // Visits the first index of each block, 0, 12 and so on to 228, then steps by 11 to reach 239,
  // the last level. That covers Gameplay0 to Gameplay19, with 19 seen from both ends of its block.
  for (int k = 0; k < 240; k += (k == 228 ? 11 : 12)) {
    SCOPED_TRACE(k);
    // The menu comes back scrolled to the cell after the last played level.
    prefs().SetInt(keys::kLastPlayedLevel, k + 1);
    engine_->LoadScene("Level Menu");
    Wait(0.05);
    Run("tap Canvas/Scroll/Content/" + std::to_string(k + 1) + "/Unit\nwait 0.3");
    EXPECT_EQ(SelectLevel::selectedLevel, k);
    EXPECT_EQ(Scene(), "Gameplay" + std::to_string(k / 12));
  }
}

TEST_F(Menus, ALockedCellIgnoresTapsAndLeavesTheMenuOpenToOthers) {
  Open("Level Menu", {{keys::kMaxLevel, 12}});
  // Preset to a known value, so a tap on the locked cell that changed the selection would show.
  // Cell 14 is index 13, one past the progress of 12.
  SelectLevel::selectedLevel = 12;
  Run("tap Canvas/Scroll/Content/14/Unit\nwait 0.3");
  EXPECT_EQ(Scene(), "Level Menu");
  // If this stayed set after a refused tap, the menu could go on ignoring taps; the tap on cell 13
  // below shows that it does not.
  EXPECT_FALSE(SelectLevel::isSelected);
  EXPECT_EQ(SelectLevel::selectedLevel, 12);
  // Cell 13 is index 12, which plays in the second gameplay scene.
  Run("tap Canvas/Scroll/Content/13/Unit\nwait 0.3");
  EXPECT_EQ(Scene(), "Gameplay1");
}

TEST_F(Menus, ASecondTapDuringTheZoomIsIgnored) {
  Open("Level Menu", {{keys::kMaxLevel, 30}});
  // Stops partway through the zoom, before the scene changes, which the next two checks confirm.
  Run("tap Canvas/Scroll/Content/13/Unit\nwait 0.02");
  EXPECT_TRUE(Unit(13).running);
  EXPECT_GT(Cell(13).localScale().x, 1.0f);
  // Tries another open cell and then the same one. Cell 2 is index 1 and would lead to Gameplay0,
  // so both the index and the scene show that the first tap won.
  Run("tap Canvas/Scroll/Content/2/Unit\ntap Canvas/Scroll/Content/13/Unit\nwait 0.3");
  EXPECT_EQ(SelectLevel::selectedLevel, 12);
  EXPECT_EQ(Scene(), "Gameplay1");
}

TEST_F(Menus, TheMenuScrollsToTheCellAfterTheLastPlayedLevel) {
  Open("Level Menu", {{keys::kMaxLevel, 239}, {keys::kLastPlayedLevel, 150}});
  const GameObject& view = *engine_->Find("Canvas/Scroll");
  EXPECT_NEAR(Centre(Cell(150)).y, Centre(view).y, 1.0f);
  engine_.reset();
  Open("Level Menu", {{keys::kMaxLevel, 239}, {keys::kLastPlayedLevel, 0}});
  // With a stored 0 the content is not moved at all, hence the exact comparison.
  EXPECT_EQ(engine_->Find("Canvas/Scroll/Content")->anchoredPosition().y, 0.0f);
}

// The banner, once a door has shown it, stays at the bottom of every screen; the
// last row must still scroll clear of it.
TEST_F(Menus, TheLastRowScrollsClearOfTheBanner) {
  // Open is not used here because it leaves the start-up scene after one frame; the banner needs a
  // door to have been on screen first.
  test::RegisterAllComponents(registry_);
  engine_ = test::MakeGameEngine(registry_, dir_.path());
  engine_->Boot();
  Wait(1.7);
  ASSERT_EQ(Scene(), "Gameplay0");
  // Written only after Gameplay0 has loaded, so the game still starts at its first door. Progress
  // 240 is one past the last level index and lights cell 241.
  prefs().SetInt(keys::kMaxLevel, 240);
  prefs().SetInt(keys::kLastPlayedLevel, 239);
  engine_->LoadScene("Level Menu");
  Wait(0.2);
  // Drag the content up as far as it goes: the bottom of the grid comes into view.
  Run("drag Canvas/Scroll 0 4000 0.5");

  const GameObject* banner = engine_->Find("TestBanner/Banner");
  ASSERT_NE(banner, nullptr) << "the banner is not on screen";
  // Returns the bottom and top edges in canvas space. The y axis points up, so the rectangle's min
  // corner gives the bottom.
  const auto edges = [](const GameObject& obj) {
    Vec2 min, size;
    obj.LocalRect(min, size);
    const Affine m = CanvasMatrix(obj);
    return std::pair{m.Apply(min).y, m.Apply(min + size).y};
  };
  const float bannerTop = edges(*banner).second;
  // The canvas bottom is at -960 and the banner is 1080 / 9 = 120 high, so its top edge lies at
  // -840.
  EXPECT_NEAR(bannerTop, -960 + 1080.0f / 9, 0.5f);
  const float viewTop = edges(*engine_->Find("Canvas/Scroll")).second;
  GameObject& lit = Cell(241);
  ASSERT_EQ(lit.GetComponent<Image>()->color, SelectLevel::kHighlight);
  // The first cell after the 240 levels and the very last cell; both must fit between the banner's
  // top and the top of the scroll view.
  for (int number : {241, 244}) {
    SCOPED_TRACE(number);
    const auto [bottom, top] = edges(Cell(number));
    EXPECT_GE(bottom, bannerTop);
    EXPECT_LE(top, viewTop);
  }
}

TEST_F(Menus, TheBackKeyLeavesTheLevelMenuForTheMainMenu) {
  Open("Level Menu", {{keys::kMaxLevel, 5}});
  Run("key back\nwait 0.2\nexpect-scene \"Main Menu\"");
  EXPECT_EQ(SceneLoader::Instance->currentActivescreen, "Main Menu");
}

// The page layout, built on the level menu's canvas: three pages of four buttons.
TEST_F(Menus, ThePageLayoutOpensButtonsByProgressAndStartsOnTheSelectedPage) {
  Open("Level Menu", {{keys::kMaxLevel, 5}});
  // Index 7 with four buttons per page is on page 7 / 4 = 1, the second page.
  SelectLevel::selectedLevel = 7;
  GameObject* canvas = engine_->Find("Canvas");
  GameObject* pager = engine_->CreateObject("Pager", canvas);
  pager->rect().sizeDelta = {1080, 600};
  GameObject* holder = engine_->CreateObject("Holder", pager);
  holder->rect();
  auto* scroller = pager->AddComponent<PageScroller>();
  scroller->content = holder;
  scroller->pageCount = 3;
  std::vector<Button*> buttons;
  auto* panel = engine_->CreateObject("Pages", canvas)->AddComponent<LevelsPanel>();
  for (int p = 0; p < 3; ++p) {
    GameObject* page = engine_->CreateObject("Page", holder);
    panel->Pages.push_back(page);
    for (int i = 0; i < 4; ++i) {
      GameObject* b = engine_->CreateObject(std::to_string(p * 4 + i), page);
      b->AddComponent<Image>();
      buttons.push_back(b->AddComponent<Button>());
      // The order of these two children matters: the checks below take child 0 as the label and
      // child 1 as the padlock.
      engine_->CreateObject("Text", b);
      engine_->CreateObject("Padlock", b);
    }
  }
  // These fields are filled in after AddComponent, so the panel can only act on them once the
  // engine steps in the Wait below.
  panel->PageHolder = holder;
  panel->buttonsPerPage = 4;
  panel->unLockedBtnSprite = {"level_cell"};
  panel->lockedBtnSprite = {"level_cell_locked"};
  // The menu's own selector, so a click on a page button takes the same route as a tap on a cell.
  panel->levelSelector = SelectLevel::instance.get();
  Wait(0.05);
  for (int n = 0; n < 12; ++n) {
    SCOPED_TRACE(n);
    GameObject& b = buttons[static_cast<std::size_t>(n)]->gameObject();
    EXPECT_EQ(buttons[static_cast<std::size_t>(n)]->interactable, n <= 5);
    EXPECT_EQ(b.children()[0]->activeSelf(), n <= 5);
    EXPECT_EQ(b.children()[1]->activeSelf(), n > 5);
    EXPECT_EQ(b.GetComponent<Image>()->picture.name, n <= 5 ? "level_cell" : "level_cell_locked");
  }
  EXPECT_EQ(scroller->currentPage(), 1);
  // Page 1 shifts the holder left by one pager width of 1080.
  EXPECT_EQ(holder->anchoredPosition().x, -1080.0f);
  // An open button plays its own level.
  buttons[3]->OnPointerClick(PointerEvent{});
  Wait(0.3);
  EXPECT_EQ(SelectLevel::selectedLevel, 3);
  EXPECT_EQ(Scene(), "Gameplay0");
}

TEST_F(Menus, TheLockerShowsPadlocksBeyondProgressAndNumbersUpToIt) {
  Open("Level Menu", {{keys::kMaxLevel, 1}});
  auto* locker = engine_->CreateObject("Locker")->AddComponent<LevelLocker>();
  locker->unlockLevelSprite = {"level_cell"};
  for (int i = 0; i < 4; ++i) {
    GameObject* cell = engine_->CreateObject("Cell");
    // Half transparent to begin with, so the last check can tell cells the locker touched from
    // those it left alone.
    cell->AddComponent<Image>()->color.a = 0.5f;
    locker->levelNumberHolder.push_back(engine_->CreateObject("Number", cell));
    locker->levelPadlocks.push_back(engine_->CreateObject("Padlock", cell));
  }
  // Called directly, without stepping the engine, once both lists are filled. Entry i of each list
  // must belong to the same level.
  locker->CheckWhichLevelsAreUnlocked();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto k = static_cast<std::size_t>(i);
    EXPECT_EQ(locker->IsLevelActive(i), i <= 1);
    EXPECT_EQ(locker->levelNumberHolder[k]->activeSelf(), i <= 1);
    EXPECT_EQ(locker->levelPadlocks[k]->activeSelf(), i > 1);
    const Image& image = *locker->levelNumberHolder[k]->parent()->GetComponent<Image>();
    // Cells beyond progress keep their empty picture and their alpha of 0.5; only open ones get
    // the sprite and full alpha.
    EXPECT_EQ(image.picture.name, i <= 1 ? "level_cell" : "");
    EXPECT_EQ(image.color.a, i <= 1 ? 1.0f : 0.5f);
  }
}

// --- main menu ---

TEST_F(Menus, TheFirstVisitWritesItsDefaultsAndTheButtonsRiseIntoPlace) {
  Open("Main Menu");
  // The test passes no preferences, so both keys must have been written by the game itself.
  EXPECT_EQ(prefs().GetInt(keys::kLanguageSet), SelectOption::kLanguageSetMark);
  EXPECT_TRUE(prefs().HasKey(keys::kMaxLevel));
  // Open has run only about 0.1 s, and the button is still at its starting point below the screen.
  EXPECT_EQ(engine_->Find("Canvas/Menu/Play")->anchoredPosition().y, -850.0f);
  EXPECT_EQ(engine_->Find("Canvas/Fader"), nullptr);
  Wait(2.5);
  // Compared exactly: the movement must end on its target, not merely close to it.
  EXPECT_EQ(engine_->Find("Canvas/Menu/Play")->anchoredPosition(), (Vec2{0, 40}));
  EXPECT_EQ(engine_->Find("Canvas/Menu/Icons")->anchoredPosition(), (Vec2{0, -580}));
  EXPECT_EQ(engine_->Find("Canvas/Menu/Footer")->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(Menus, PlayContinuesAtTheNextLevelOrOpensTheLevelMenuWhenAllAreDone) {
  struct Case {
    int maxLevel;
    const char* scene;
  };
  // Progress doubles as the next index to play: 13 / 12 gives Gameplay1. 240 is past the last
  // index, 239, so there is no door to open and the level menu comes up instead.
  for (const Case& c : {Case{0, "Gameplay0"}, Case{13, "Gameplay1"}, Case{240, "Level Menu"}}) {
    SCOPED_TRACE(c.maxLevel);
    Open("Main Menu", {{keys::kMaxLevel, c.maxLevel}});
    Run("wait 2.5\ntap Canvas/Menu/Play\nwait 0.5");
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_EQ(SelectLevel::selectedLevel, c.maxLevel);
    engine_.reset();
  }
}

TEST_F(Menus, TheSlidersSetAndStoreTheTwoVolumes) {
  Open("Main Menu");
  // The first wait lets the buttons finish rising, so the tap meets Settings at its final place.
  Run("wait 2.5\ntap Canvas/Menu/Icons/Settings\nwait 0.5");
  Run("drag Canvas/Settings/Card/Music/Track/Handle -240 0");
  // The value read back, not 0.5, is what the later checks use, so they can be strict although the
  // drag lands only roughly at half.
  const float music = prefs().GetFloat(keys::kMusicVolume, -1);
  EXPECT_NEAR(music, 0.5f, 0.02f);
  // Moving one slider must not write the other's key.
  EXPECT_FALSE(prefs().HasKey(keys::kSfxVolume));
  EXPECT_FLOAT_EQ(MusicController::instance->musicSource->GetVolume(), music);
  Run("drag Canvas/Settings/Card/Sound/Track/Handle -480 0");
  EXPECT_FLOAT_EQ(prefs().GetFloat(keys::kSfxVolume, -1), 0.0f);
  // The sound drag leaves the music value as it was.
  EXPECT_FLOAT_EQ(prefs().GetFloat(keys::kMusicVolume, -1), music);
  // Closed and opened again, the sliders show the players' volumes.
  Run("tap Canvas/Settings/Card/Close\nwait 0.5\nexpect-inactive Canvas/Settings");
  Run("tap Canvas/Menu/Icons/Settings\nwait 0.5");
  EXPECT_FLOAT_EQ(engine_->Find("Canvas/Settings/Card/Music")->GetComponent<Slider>()->value,
                  music);
  EXPECT_FLOAT_EQ(engine_->Find("Canvas/Settings/Card/Sound")->GetComponent<Slider>()->value, 0.0f);
}

TEST_F(Menus, OpeningTheSettingsTwiceRestartsTheGrow) {
  Open("Main Menu");
  SelectOption& menu = *SelectOption::instance;
  menu.OpenSettings();
  Wait(0.1);
  menu.OpenSettings();
  // Checked with no frame in between: the second call itself must put the scale back to its start.
  EXPECT_FLOAT_EQ(menu.settingsRect->localScale().x, SelectOption::kSettingsFromScale);
  // Long enough for the restarted grow to finish, with the dimming at its full value as well.
  Wait(0.5);
  EXPECT_FLOAT_EQ(menu.settingsRect->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(menu.SettingsPanel->GetComponent<Image>()->color.a, SelectOption::kSettingsDim);
}

TEST_F(Menus, ChoosingALanguageStoresItRelabelsTheMenuAndMarksTheChoice) {
  Open("Main Menu");
  Run("wait 2.5\ntap Canvas/Menu/Icons/Language\nwait 0.2\ntap "
      "Canvas/Language/Card/Choices/FR\nwait 0.1");
  EXPECT_EQ(prefs().GetString(keys::kCurrentLangCode), "FR");
  Run("expect-inactive Canvas/Language\nexpect-text Canvas/Menu/Play/Label Jouer");
  // Opened again because the choice closed the dialog; the marks are checked on this second
  // showing.
  Run("tap Canvas/Menu/Icons/Language\nwait 0.1");
  for (const char* code : {"EN", "FR", "DE", "IT", "ES", "SV"}) {
    const Button& b =
        *engine_->Find(std::string("Canvas/Language/Card/Choices/") + code)->GetComponent<Button>();
    // The chosen language's button is black and the other five are white.
    EXPECT_EQ(b.normalColor, std::string(code) == "FR" ? (Color{0, 0, 0, 1}) : Color::White())
        << code;
  }
  // The level menu's cells speak the chosen language too.
  engine_->LoadScene("Level Menu");
  Wait(0.1);
  EXPECT_EQ(Unit(3).numberText->text, "Niveau 3");
}

TEST_F(Menus, TheQuitDialogAsksAndTheBackKeyQuitsAtOnce) {
  Open("Main Menu");
  Run("wait 2.5\ntap Canvas/Menu/Icons/Quit\nwait 0.3\ntap Canvas/Quit/Card/No\nwait 0.1");
  Run("expect-inactive Canvas/Quit\nexpect-scene \"Main Menu\"");
  EXPECT_FALSE(engine_->quitRequested());
  // "Yes" shows the exit ad that loaded on the menu; its close ends the game,
  // and once the game quits the script stops there, and stops well.
  Run("tap Canvas/Menu/Icons/Quit\nwait 0.3\ntap Canvas/Quit/Card/Yes\nwait 1");
  // Saying yes is not enough to quit: the request comes only when the ad is closed.
  EXPECT_FALSE(engine_->quitRequested());
  // Only the first wait and the tap count as run, which gives "2 commands". The last line names a
  // scene that is never active, so the script would fail if it went on after the quit.
  const std::string out = Run("wait 5\ntap **/TestAdOverlay/Dismiss\nwait 1\nexpect-scene Nowhere");
  EXPECT_TRUE(engine_->quitRequested());
  EXPECT_NE(out.find("script ok: 2 commands"), std::string::npos) << out;
  engine_.reset();
  Open("Main Menu");
  // No wait follows the key, so the request must come without a dialog or an ad in between.
  Run("key back");
  EXPECT_TRUE(engine_->quitRequested());
}

TEST_F(Menus, MoreGamesOpensItsScreenAndTheSocialLinksStayOnTheMenu) {
  Open("Main Menu");
  Run("wait 2.5\ntap Canvas/Menu/Footer/Instagram\nwait 0.1");
  // The link must leave the scene alone; the next tap relies on still being on this menu.
  EXPECT_EQ(Scene(), "Main Menu");
  Run("tap Canvas/Menu/MoreGames\nwait 0.2");
  EXPECT_EQ(Scene(), "More Games");
}

TEST_F(Menus, AButtonGrowsUnderTheFingerAndShrinksWhenItLeaves) {
  Open("Main Menu");
  Wait(2.5);
  GameObject& play = *engine_->Find("Canvas/Menu/Play");
  Input& input = engine_->services().input();
  // Input takes screen coordinates, while Centre gives canvas ones.
  const Vec2 at = Input::CanvasToScreen(Centre(play));
  input.PointerDown(at);
  Wait(0.3);
  // 0.3 s is enough for the grow to end at its full 1.08.
  EXPECT_FLOAT_EQ(play.localScale().x, 1.08f);
  // Still pressed, but 600 away and off the button, which counts as leaving it.
  input.PointerMove(at + Vec2{0, 600});
  Wait(0.3);
  EXPECT_FLOAT_EQ(play.localScale().x, 1.0f);
  // In and out within a frame or two: the exit stops the grow.
  input.PointerMove(at);
  // Two frames only, so the grow has begun but is far from done when the finger goes.
  Wait(kFrame * 2);
  // Released away from the button, so it must come back to 1 from partway through the grow.
  input.PointerUp(at + Vec2{0, 600});
  Wait(0.3);
  EXPECT_FLOAT_EQ(play.localScale().x, 1.0f);
}

}  // namespace
}  // namespace zv
