/*
 * Plays the real game in simulated time and checks what comes up around a solved door: challenge,
 * reward, star prompt, level-complete and intro panels. Start boots a new engine on a new
 * temporary directory; a test then drives it with script lines such as taps and waits and reads
 * the outcome from labels, prefs and static instances. The helpers dereference the engine and
 * those instances unchecked, so Start must come before the other helpers. The last two tests use
 * no fixture: one reads the string tables directly, the other builds a small page turner by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "economy/answer_videos.hpp"
#include "economy/level_up_panel.hpp"
#include "economy/menu_bar_script.hpp"
#include "economy/rate_app_controller.hpp"
#include "economy/reward_controller.hpp"
#include "economy/reward_handler.hpp"
#include "economy/scene_panels.hpp"
#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/level_reader.hpp"
#include "gameplay/level_text.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/localization/string_table.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/profile_manager.hpp"
#include "shell/save/random_level.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60;

// The real game on its real scenes, from the intro to the door at `maxLevel` on
// fresh saves, with level-end interstitials kept away so that the panels
// between doors are alone on screen.
class BetweenDoors : public ::testing::Test {
 protected:
  // The old engine goes before the directory it was made on is replaced. Prefs are written before
  // Boot so that the game starts up with them, and the caller's `prefs` come last, so they can
  // override the two values set here.
  void Start(int maxLevel, std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    engine_.reset();
    dir_ = std::make_unique<test::TempDir>();
    engine_ = test::MakeGameEngine(registry_, dir_->path());
    if (maxLevel > 0) prefs_().SetInt(keys::kMaxLevel, maxLevel);
    prefs_().SetInt(keys::kAdCount, -1000);
    for (const auto& [key, value] : prefs) prefs_().SetInt(key, value);
    engine_->Boot();
    Run("wait 1.6");
  }
  // A failed ASSERT in a helper leaves only the helper: the test itself goes on after a script
  // that failed.
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  // Rounds up to whole frames: 1.05 s is 63 steps. The 1e-9 keeps the rounding error summed up in
  // `t` from adding one more step, and zero or a negative time steps nothing.
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine_->Step(kFrame);
  }
  // Steps frame by frame until `path` is on screen; false after `limit` seconds.
  bool WaitFor(const std::string& path, double limit = 5) {
    // Looks before it steps, so a path that is already there costs no time and later waits count
    // from that frame.
    for (double t = 0; t < limit; t += kFrame) {
      if (engine_->Find(path)) return true;
      engine_->Step(kFrame);
    }
    return engine_->Find(path) != nullptr;
  }
  bool Up(const std::string& name) { return engine_->Find("**/" + name) != nullptr; }
  PrefsStore& prefs_() { return engine_->services().prefs(); }
  GameplayController& controller() { return *GameplayController::instance; }
  // Read anew for each door, because both the panel number and the controller itself change as the
  // game moves on.
  std::string Solution() {
    return controller().solutions[static_cast<std::size_t>(controller().scenePanelNumber)];
  }
  ProfileManager& profile() { return *ProfileManager::Instance; }
  // Types the door's code and waits until the next door is on screen, past the
  // level-complete panel when one comes.
  void OpenDoor() {
    Run("press " + Solution() + "\nwait 3");
    if (Up("LevelUpRewardPanel")) Run("tap **/LevelUpRewardPanel/Card/Dismiss\nwait 1");
  }
  // Past the announcement of the run's challenge, with `done` levels counted.
  void Challenged(int done) {
    // Written straight into the running profile, so call it after Start. With the flag set the
    // next door makes no announcement, and with `done` at 4 it completes the five levels of the
    // challenge.
    profile().isChallenged = true;
    profile().rewardLevelsCompleted = done;
  }
  GameObject* Place(const std::string& name) {
    const TemplateRef prefab{name, &engine_->templates().Get(name)};
    return PlaceOnSceneCanvas(*engine_, prefab, {0, 0, 0});
  }
  std::string Label(const std::string& path) {
    const GameObject* obj = engine_->Find(path);
    const Text* text = obj ? obj->GetComponent<Text>() : nullptr;
    // A missing object or label gives a text that fails the comparison and names the path, instead
    // of a null dereference.
    return text ? text->text : "<no label at " + path + ">";
  }

  BetweenDoors() { test::RegisterAllComponents(registry_); }

  // Members are destroyed in reverse order, so the engine goes first, while its directory and the
  // registry it was made with still exist.
  ComponentRegistry registry_;
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(BetweenDoors, TheChallengeRewardComesOnceOnTheFourthLevelAfterTheAnnouncement) {
  Start(13);
  ASSERT_EQ(profile().levelsForReward, 5);
  prefs_().SetInt(keys::kCoins, 37);
  // The first level of the run announces the challenge and counts as its first.
  OpenDoor();
  Run("tap **/ChallengePanel/Card/Dismiss\nwait 1");
  // Door 13 counted as 1, so doors 14, 15 and 16 bring the count to 4, one short of the reward.
  for (int level = 14; level < 17; ++level) {
    SCOPED_TRACE(level);
    OpenDoor();
    EXPECT_FALSE(Up("ChallengeRewardPanel"));
    EXPECT_EQ(Wallet::Coins(*engine_), 37);
  }
  EXPECT_EQ(profile().rewardLevelsCompleted, 4);

  // Door 17 is the fifth level. OpenDoor would wait 3 s, past all the payments, so the code is
  // pressed here and the clock starts on the frame the panel is found.
  Run("press " + Solution());
  ASSERT_TRUE(WaitFor("**/ChallengeRewardPanel"));
  // Five payments of 20, at 1.1, 1.3, 1.4, 1.5 and 1.6 s after the panel starts.
  const struct {
    // Times count from the panel's appearance, and the loop waits only the difference to the
    // previous one. Each sample lies 0.05 s, or three frames, from the nearest payment, so a shift
    // of one frame changes no result.
    double at;
    int coins;
  } payments[] = {{1.05, 37}, {1.15, 57}, {1.35, 77}, {1.45, 97}, {1.55, 117}, {1.65, 137}};
  double now = 0;
  for (const auto& p : payments) {
    Wait(p.at - now);
    now = p.at;
    EXPECT_EQ(Wallet::Coins(*engine_), p.coins) << "at " << p.at << " s";
  }
  Run("tap **/ChallengeRewardPanel/Card/Dismiss\nwait 1");
  EXPECT_FALSE(Up("ChallengeRewardPanel"));
  EXPECT_FALSE(RewardController::instance->challengeReward);

  for (int level = 18; level < 21; ++level) {
    SCOPED_TRACE(level);
    OpenDoor();
    EXPECT_FALSE(Up("ChallengeRewardPanel"));
    EXPECT_EQ(Wallet::Coins(*engine_), 137);
  }
}

TEST_F(BetweenDoors, TheRewardWaitsForItsLastPaymentBeforeItLetsThePlayerOn) {
  Start(20);
  Challenged(4);
  const int before = Wallet::Coins(*engine_);
  Run("press " + Solution());
  ASSERT_TRUE(WaitFor("**/ChallengeRewardPanel"));
  std::ostringstream out;
  // The tap has to fail here, with payments still due, so the script is run directly: Run would
  // report the failure as an error.
  EXPECT_NE(test::RunScript(*engine_, "wait 0.5\ntap **/ChallengeRewardPanel/Card/Dismiss", out),
            0);
  // 0.5 + 1.2 s is 1.7 s after the panel came, just past the last payment at 1.6 s. The five
  // payments of 20 make the 100.
  Run("wait 1.2\ntap **/ChallengeRewardPanel/Card/Dismiss");
  EXPECT_EQ(Wallet::Coins(*engine_), before + 100);
}

// The reward panel lives on the level screen; whatever takes the screen away
// while its coins fly, the reward is paid in full, and only once.
TEST_F(BetweenDoors, TheChallengeRewardIsPaidInFullWhateverTheScreenDoesNext) {
  // The first three cases leave about 0.3 s after the panel appears, before the first payment at
  // 1.1 s. The last waits 1.4 s more, since the panel can't be dismissed until the payment at 1.6
  // s is made. All must end at 500 + 100 = 600.
  const struct {
    const char* how;
    int level;
    const char* leave;
    const char* scene;
  } cases[] = {
      {"the coin bar's level menu", 8, "tap Canvas/CoinBar/Bar/Levels", "Level Menu"},
      {"the menu bar's home", 8, "tap Canvas/MenuBar/Bar/Home", "Main Menu"},
      {"the back key", 8, "key back", "Level Menu"},
      {"the next scene, once the panel is left", 23,
       "wait 1.4\ntap **/ChallengeRewardPanel/Card/Dismiss", "Gameplay2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Start(c.level);
    Challenged(4);
    prefs_().SetInt(keys::kCoins, 500);
    Run("press " + Solution());
    ASSERT_TRUE(WaitFor("**/ChallengeRewardPanel"));
    Run(std::string("wait 0.3\n") + c.leave + "\nwait 1.5");
    EXPECT_EQ(engine_->activeScene().name(), c.scene);
    // Time for a second payment to show itself, if one were still running.
    Wait(2);
    EXPECT_EQ(Wallet::Coins(*engine_), 600);
  }
}

// A scene change would take the announcement or the reward away unread: on the
// last door of a scene the next scene waits for the player to leave the panel.
TEST_F(BetweenDoors, APanelOnTheLastDoorOfASceneStaysUntilThePlayerLeavesIt) {
  // `done` at 0 leaves the profile as it started, so the door brings the announcement; at 4 it
  // brings the reward. Levels count from 0, so 239 is the last of the 240 and leads to the menu
  // rather than to another level scene.
  const struct {
    const char* panel;
    int level, done;
    const char* next;
  } cases[] = {{"ChallengePanel", 11, 0, "Gameplay1"},
               {"ChallengeRewardPanel", 23, 4, "Gameplay2"},
               {"ChallengePanel", 239, 0, "Level Menu"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel + std::string(" after ") + std::to_string(c.level));
    Start(c.level);
    if (c.done > 0) Challenged(c.done);
    const std::string scene = engine_->activeScene().name();
    Run("press " + Solution() + "\nwait 6");
    EXPECT_EQ(engine_->activeScene().name(), scene);
    EXPECT_TRUE(Up(c.panel));
    Run("tap **/" + std::string(c.panel) + "/Card/Dismiss\nwait 1.5");
    EXPECT_EQ(engine_->activeScene().name(), c.next);
  }
}

// The reward panel stays up over the next door; leaving it once that door's code
// is in must not make the door unsolved again, or it could be opened twice and
// the door after it skipped.
TEST_F(BetweenDoors, LeavingTheRewardLateSkipsNoDoor) {
  Start(20);
  Challenged(4);
  Run("press " + Solution());
  ASSERT_TRUE(WaitFor("**/ChallengeRewardPanel"));
  Wait(2);
  ASSERT_EQ(SelectLevel::selectedLevel, 21);
  // Kept because the same code is pressed twice. If dismissing the panel made door 21 unsolved
  // again, the second press would open it once more and the level would end at 23 instead of 22.
  const std::string code = Solution();
  Run("press " + code + "\ntap **/ChallengeRewardPanel/Card/Dismiss\nwait 1.1");
  Run("press " + code + "\nwait 4");
  EXPECT_EQ(SelectLevel::selectedLevel, 22);
  EXPECT_EQ(prefs_().GetInt(keys::kMaxLevel), 22);
}

TEST_F(BetweenDoors, TheStarPromptComesAtItsLevelsWhileTheGameIsUnrated) {
  // The levels are those of the door being solved. 13 and 24 stand next to prompt levels, and 25
  // appears a second time as already rated.
  const struct {
    int level, appRated;
    bool prompt;
  } cases[] = {{12, 0, true},  {25, 0, true},  {40, 0, true}, {50, 0, true},
               {13, 0, false}, {24, 0, false}, {25, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Start(c.level, {{keys::kAppRated, c.appRated}});
    // Already announced and only at 1 of 5, so neither challenge panel comes up along with the
    // prompt.
    Challenged(1);
    Run("press " + Solution() + "\nwait 3");
    EXPECT_EQ(Up("RatePanel"), c.prompt);
  }
}

TEST_F(BetweenDoors, FewerThanFiveStarsCloseThePromptAndItComesBackLater) {
  Start(12);
  Challenged(1);
  Run("press " + Solution() + "\nwait 3");
  ASSERT_TRUE(Up("RatePanel"));
  // The prompt stays up for a moment after the tap with the chosen stars lit: it is still there at
  // 0.15 s and gone by 0.25 s.
  Run("tap **/RatePanel/Card/StarPanel/Stars/3\nwait 0.15");
  const GameObject* stars = engine_->Find("**/RatePanel/Card/StarPanel/Stars");
  ASSERT_NE(stars, nullptr);
  for (std::size_t i = 0; i < 5; ++i) {
    const bool lit = stars->child(i)->GetComponent<Image>()->color == Color::Yellow();
    EXPECT_EQ(lit, i < 3) << "star " << i + 1;
  }
  Run("wait 0.1");
  EXPECT_FALSE(Up("RatePanel"));
  EXPECT_EQ(prefs_().GetInt(keys::kAppRated, 0), 0);
  EXPECT_EQ(engine_->activeScene().name(), "Gameplay1");
}

TEST_F(BetweenDoors, FiveStarsAndRateUsMarkTheGameRatedAndReloadTheLevelsScene) {
  const struct {
    int level;
    const char* scene;
  } cases[] = {{12, "Gameplay1"}, {25, "Gameplay2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Start(c.level);
    Challenged(1);
    Run("press " + Solution() + "\nwait 3");
    Run("tap **/RatePanel/Card/StarPanel/Stars/5\nwait 0.3");
    Run("expect-inactive **/RatePanel/Card/StarPanel\nexpect-active **/RatePanel/Card/RateUsPanel");
    // At level 12 the scene has the same name before and after, so only a different controller
    // proves the reload. The old pointer is compared, not dereferenced.
    const GameplayController* before = GameplayController::instance.get();
    Run("tap **/RatePanel/Card/RateUsPanel/RateUs\nwait 1");
    EXPECT_EQ(prefs_().GetInt(keys::kAppRated, 0), 1);
    EXPECT_EQ(engine_->activeScene().name(), c.scene);
    EXPECT_NE(GameplayController::instance.get(), before);  // loaded afresh
    EXPECT_FALSE(Up("RatePanel"));
  }
}

TEST_F(BetweenDoors, TheRateDialogPaysEachTimeItsRateButtonIsUsed) {
  Start(3);
  Run("tap **/Tips/HintBar/Card/OK");  // the tutorial tip dims everything until read
  prefs_().SetInt(keys::kCoins, 10);
  GameObject* dialog = Place("panels/rate_dialog");
  ASSERT_NE(dialog, nullptr);
  Run("wait 0.1");
  EXPECT_EQ(prefs_().GetInt(keys::kRateNumber, 0), 1);
  // The default of -1 tells a stored 0 from an absent key: showing the dialog must write the 0
  // itself.
  EXPECT_EQ(prefs_().GetInt(keys::kAppRated, -1), 0);
  // Each use pays 150: 10 becomes 160, then 310, although the game is already marked rated the
  // second time.
  for (const int coins : {160, 310}) {
    RateAppController::instance->ShowRate();
    Run("wait 0.1\ntap **/RateDialog/Dialog/Card/Rate\nwait 0.1");
    EXPECT_EQ(Wallet::Coins(*engine_), coins);
    EXPECT_EQ(prefs_().GetInt(keys::kAppRated, 0), 1);
    EXPECT_FALSE(Up("RateDialog/Dialog"));
  }
  RateAppController::instance->ShowRate();
  Run("wait 0.1\ntap **/RateDialog/Dialog/Card/Dismiss\nwait 0.1");
  EXPECT_EQ(Wallet::Coins(*engine_), 310);
}

// The level-complete panel on the level screen, once the completion sequence
// has moved `selectedLevel` on from the level just solved.
class LevelCompletePanel : public BetweenDoors {
 protected:
  // Solving the door and waiting 2.5 s moves the selected level to `solved` + 1. A fresh profile
  // may announce the challenge at this door, and that panel is dismissed first. The final 0.6 s
  // lets the level-complete panel finish sliding in.
  void ShowAfter(int solved) {
    Start(solved);
    Run("press " + Solution() + "\nwait 2.5");
    if (Up("ChallengePanel")) Run("tap **/ChallengePanel/Card/Dismiss\nwait 1");
    controller().InstantiateLevelUpPanel();
    Run("wait 0.6");
  }
  // Works on a copy, so the reader's own list stays as it is. The label shows cleaned text, so the
  // candidates need the same cleaning.
  std::vector<std::string> Cleaned(std::vector<std::string> messages) {
    for (std::string& m : messages) m = CleanLevelText(m);
    return messages;
  }
  bool Among(const std::string& text, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), text) != list.end();
  }
};

TEST_F(LevelCompletePanel, ShowsThePositionTheMessageAndTheChallengeProgress) {
  ShowAfter(30);
  Challenged(3);
  controller().InstantiateLevelUpPanel();  // shown again, with the new count
  Run("wait 0.6");
  // Solving level 30 selects 31, which is shown counting from 1 as 32.
  EXPECT_EQ(Label("**/LevelUpPanel/Card/LevelNumber"), "Your Level - 32/240");
  LevelReader* reader = LevelReader::Instance(*engine_);
  EXPECT_TRUE(Among(Label("**/LevelUpPanel/Card/MessagePanel/LevelMessage"),
                    Cleaned(reader->GetWithoutHintMessages())));
  // Five levels for the reward less the 3 counted leaves 2; the same 3 lights the first three
  // ticks below.
  EXPECT_EQ(Label("**/LevelUpPanel/Card/ChallengeText"), "2 more levels to go!");
  const GameObject* ticks = engine_->Find("**/LevelUpPanel/Card/Ticks");
  ASSERT_NE(ticks, nullptr);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(ticks->child(i)->child(0)->activeSelf(), i < 3) << "tick " << i + 1;
  }
  const bool video = AnswerVideos::instance->videoLinks.contains(RandomLevel::randomLevelOrder[31]);
  EXPECT_EQ(Up("LevelUpPanel/Card/AnswerVideo"), video);
}

TEST_F(LevelCompletePanel, PicksFromTheWithHintListWhenHelpWasBoughtInThisRun) {
  Start(30);
  // Recorded for level 30, the door about to be solved. By the time the panel picks its message
  // the selected level is 31, so the lookup has to go back to the solved one.
  MenuBarScript::Purchases(*engine_).SetHint(30);
  Run("press " + Solution() + "\nwait 2.5");
  controller().InstantiateLevelUpPanel();
  Run("wait 0.6");
  LevelReader* reader = LevelReader::Instance(*engine_);
  EXPECT_TRUE(Among(Label("**/LevelUpPanel/Card/MessagePanel/LevelMessage"),
                    Cleaned(reader->GetWithHintMessages())));
}

TEST_F(LevelCompletePanel, NextDoorSlidesItOutOfReachAndOpensTheNextLevel) {
  ShowAfter(29);
  GameObject* panel = engine_->Find("**/LevelUpPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_NEAR(panel->anchoredPosition().x, 0, 1e-3);
  Run("tap **/LevelUpPanel/Card/Dismiss\nwait 1");
  // The panel is hidden, not destroyed, so the same pointer serves for the second showing below.
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(SelectLevel::selectedLevel, 30);
  Run("expect-active **/EnterCode");
  // Shown again, it comes back in from the right.
  controller().InstantiateLevelUpPanel();
  // Read before any frame is stepped, so this is where the slide starts.
  EXPECT_GT(panel->anchoredPosition().x, 1080);
  Run("wait 0.6");
  EXPECT_NEAR(panel->anchoredPosition().x, 0, 1e-3);
}

TEST_F(LevelCompletePanel, OnARatingLevelItBringsUpTheStarPrompt) {
  // Solving 24 brings no prompt by itself, as the star prompt test shows. But it selects 25, a
  // prompt level, and the level-complete panel goes by that.
  ShowAfter(24);
  EXPECT_TRUE(Up("RatePanel"));
}

TEST_F(LevelCompletePanel, HomeGoesStraightToTheMainMenu) {
  ShowAfter(29);
  Run("tap **/LevelUpPanel/Card/Home\nwait 0.1\nexpect-scene \"Main Menu\"");
}

TEST_F(BetweenDoors, TheGameIntroShowsTheMessageAndNumberOfTheNextDoor) {
  const struct {
    int level;
    bool video;
  } cases[] = {{151, true}, {150, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Start(c.level);
    const auto record = LevelReader::Instance(*engine_)->ReadPreviousLevel();
    ASSERT_TRUE(record);
    Place("panels/game_intro");
    Run("wait 0.7");
    EXPECT_EQ(Label("**/GameIntro/Card/DoorNumber"), "Door " + std::to_string(c.level + 1));
    EXPECT_EQ(Label("**/GameIntro/Card/IntroMessage"), CleanLevelText(record->message));
    EXPECT_EQ(Up("GameIntro/Card/AnswerVideo"), c.video);
    Run("tap **/GameIntro/Card/Dismiss\nwait 1");
    EXPECT_FALSE(Up("GameIntro"));
  }
}

TEST_F(BetweenDoors, TheRewardedInterstitialCountdownRestartsEachTimeItOpens) {
  Start(5);
  // The first opening is closed at about 3 s, with the count at 3. A countdown carried over to the
  // second opening would read less than 5 there.
  RewardController::instance->ShowRewardedInterstitialPopup();
  Run("wait 1.1");
  EXPECT_EQ(Label("**/RewardedInterstitialPopup/Card/Timer"), "Video starting in 5...");
  Run("wait 2");
  EXPECT_EQ(Label("**/RewardedInterstitialPopup/Card/Timer"), "Video starting in 3...");
  Run("tap **/RewardedInterstitialPopup/Card/Dismiss\nwait 0.1");
  EXPECT_FALSE(Up("RewardedInterstitialPopup"));
  RewardController::instance->ShowRewardedInterstitialPopup();
  Run("wait 1.1");
  EXPECT_EQ(Label("**/RewardedInterstitialPopup/Card/Timer"), "Video starting in 5...");
  // The last second reads 0; six seconds after it opened, the ad is asked for.
  Run("wait 5.4");
  EXPECT_EQ(Label("**/RewardedInterstitialPopup/Card/Timer"), "Video starting in 0...");
  Run("wait 0.6");
  EXPECT_FALSE(Up("RewardedInterstitialPopup"));
}

// The labels these panels fill in code: every language has each text, with the
// place where the number goes.
TEST(BetweenDoorsTexts, EveryLanguageKeepsThePlaceOfEachNumber) {
  // An empty `places` asks only that the text exists and isn't blank.
  const struct {
    const char* tag;
    std::vector<const char*> places;
  } texts[] = {{"your_level", {"{level}", "{max}"}},
               {"levels_to_go", {"{count}"}},
               {"challenge_done", {}},
               {"door_number", {"{number}"}},
               {"video_starting", {"{seconds}"}}};
  for (const char* code : {"en", "fr", "de", "it", "es", "sv"}) {
    SCOPED_TRACE(code);
    std::ifstream in(test::assetsDir() /
                     (std::string("resources/Localization/Xmls/strings-") + code + ".xml"));
    std::ostringstream xml;
    xml << in.rdbuf();
    StringTable table;
    ASSERT_TRUE(table.Parse(xml.str(), code));
    for (const auto& t : texts) {
      const auto text = table.Find(t.tag);
      ASSERT_TRUE(text && !text->empty()) << t.tag;
      for (const char* place : t.places) EXPECT_NE(text->find(place), std::string::npos) << t.tag;
    }
  }
}

TEST(RewardHandler, TurnsPagesAndDisablesTheArrowAtTheEnd) {
  ComponentRegistry registry;
  test::RegisterAllComponents(registry);
  test::TempDir dir;
  auto engine = test::MakeGameEngine(registry, dir.path());
  engine->Boot();
  GameObject* pages = engine->CreateObject("Pages");
  for (const char* name : {"A", "B", "C"}) engine->CreateObject(name, pages)->SetActive(false);
  auto* prev = engine->CreateObject("Prev")->AddComponent<Button>();
  auto* next = engine->CreateObject("Next")->AddComponent<Button>();
  // The handler is added while its object is inactive, so that both arrows are set before it
  // starts.
  pages->SetActive(false);
  auto* handler = pages->AddComponent<RewardHandler>();
  handler->prev = prev;
  handler->next = next;
  pages->SetActive(true);
  engine->Step(kFrame);
  const auto shown = [&] {
    std::string s;
    for (std::size_t i = 0; i < 3; ++i) s += pages->child(i)->activeSelf() ? "1" : "0";
    return s;
  };
  EXPECT_EQ(shown(), "100");
  handler->NextButton();
  handler->NextButton();
  EXPECT_EQ(shown(), "001");
  EXPECT_FALSE(next->interactable);
  // Already on the last page, so this call must leave the index at 2.
  handler->NextButton();
  EXPECT_EQ(handler->index, 2);
  handler->PreviousButton();
  EXPECT_EQ(shown(), "010");
  // Turning back doesn't enable the arrow at once; the handler does that in its next frame.
  EXPECT_FALSE(next->interactable);
  engine->Step(kFrame);
  EXPECT_TRUE(next->interactable);
  handler->PreviousButton();
  // The first call goes from page 1 to page 0 and the second must stay there, with the arrow still
  // disabled after a frame.
  handler->PreviousButton();
  EXPECT_EQ(shown(), "100");
  EXPECT_FALSE(prev->interactable);
  engine->Step(kFrame);
  EXPECT_FALSE(prev->interactable);
}

}  // namespace
}  // namespace zv
