/*
 * Plays the toolkit showcase scene through automation scripts and checks what the level code did
 * to its objects, animators and counters. The fixture registers the components, boots the engine
 * and opens the scene, in that order; tests then tap controls through Run and read the results
 * through At, Shown and State. These helpers look up the scene root on each call, so they keep
 * working after a test reopens the scene. Short waits on either side of a deadline show when a
 * delayed effect happens. The last test needs no engine and checks number parsing alone.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/automation/script_parser.hpp"
#include "app/automation/script_runner.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/anims/destroy_self.hpp"
#include "levels/anims/hand_anim.hpp"
#include "levels/anims/level_animations.hpp"
#include "levels/anims/level_anims_31_to_40.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "shell/game_components.hpp"
#include "shell/save/pref_keys.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60;
const std::string kKit = "Canvas/Showcase";

// The game on its real assets, switched to the toolkit showcase and played by
// automation commands with real taps on the virtual clock.
class Showcase : public ::testing::Test {
 protected:
  void SetUp() override {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    engine_->Boot();
    Open();
  }
  // Tests call this again when they need a fresh scene. A failed check then leaves only this
  // function, and the calling test goes on.
  void Open() {
    engine_->LoadScene("Toolkit Showcase");
    engine_->Step(kFrame);
    engine_->Step(kFrame);
    ASSERT_NE(engine_->Find(kKit), nullptr);
  }
  // Runs automation lines and reports whether every one held.
  bool Try(const std::string& lines, std::string* why = nullptr) {
    std::ostringstream out;
    const bool ok = test::RunScript(*engine_, lines, out) == 0;
    if (why) *why = out.str();
    return ok;
  }
  // ASSERT_TRUE returns from Run alone, so after a failed script the calling test still runs its
  // next lines and may report further failures that follow from the first.
  void Run(const std::string& lines) {
    std::string why;
    ASSERT_TRUE(Try(lines, &why)) << why;
  }
  void Tab(const std::string& page) { Run("tap Canvas/Tabs/Tab" + page); }
  // Searches from the kit root, which also finds hidden objects, so tests can ask whether
  // something is shown. A wrong path throws and ends the test instead of giving a null pointer.
  GameObject& At(const std::string& path) {
    GameObject* obj = engine_->Find(kKit)->Find(path);
    if (!obj) throw std::runtime_error("no object " + path);
    return *obj;
  }
  bool Shown(const std::string& path) { return At(path).activeSelf(); }
  std::string State(const std::string& path) {
    return At(path).GetComponent<Animator>()->currentStateName();
  }
  LevelAnimations& anims() { return *engine_->Find(kKit)->GetComponent<LevelAnimations>(); }
  LevelAnims31To40& anims31() { return *engine_->Find(kKit)->GetComponent<LevelAnims31To40>(); }
  PrefsStore& prefs() { return engine_->services().prefs(); }

  // Members are destroyed in reverse order, so the engine goes before the registry and the
  // directory it was made from.
  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

void ExpectAt(const GameObject& obj, Vec3 place) {
  EXPECT_NEAR(obj.position().x, place.x, 0.01f) << obj.name();
  EXPECT_NEAR(obj.position().y, place.y, 0.01f) << obj.name();
}

// --- grid order ---

TEST_F(Showcase, AWrongGridTapClearsTheMarksAndTheOrderStartsAgainFromOne) {
  Tab("Orders");
  Run("tap " + kKit + "/Orders/Grid/1\ntap " + kKit + "/Orders/Grid/2");
  EXPECT_TRUE(Shown("Orders/Grid/1/Mark"));
  EXPECT_TRUE(Shown("Orders/Grid/2/Mark"));
  // The counter holds the number expected next, so two right taps take it from 1 to 3.
  EXPECT_EQ(anims().buttonCounter, 3);

  Run("tap " + kKit + "/Orders/Grid/1");  // wrong: 3 was expected
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(Shown("Orders/Grid/" + std::to_string(n) + "/Mark"));
  EXPECT_EQ(anims().buttonCounter, 1);

  Run("tap " + kKit + "/Orders/Grid/2");  // the wrong tap did not count as a first tap
  EXPECT_FALSE(Shown("Orders/Grid/2/Mark"));
  EXPECT_EQ(anims().buttonCounter, 1);
}

// The order is complete after four taps although the grid has six controls: the counter stands at
// 5, and Done comes up on all six, 5 and 6 included.
TEST_F(Showcase, FourRightGridTapsSolveAGridOfSixAndLaterTapsOnlyResetTheCounter) {
  Tab("Orders");
  for (int n = 1; n <= 4; ++n) Run("tap " + kKit + "/Orders/Grid/" + std::to_string(n));
  EXPECT_EQ(anims().buttonCounter, 5);
  for (int n = 1; n <= 6; ++n) {
    const std::string b = "Orders/Grid/" + std::to_string(n);
    EXPECT_FALSE(Shown(b + "/Mark")) << b;
    EXPECT_TRUE(Shown(b + "/Done")) << b;
  }
  // With 5 expected, a tap on 1 counts as wrong and sets the counter back to 1, but the Done signs
  // stay.
  Run("tap " + kKit + "/Orders/Grid/1");
  EXPECT_EQ(anims().buttonCounter, 1);
  EXPECT_TRUE(Shown("Orders/Grid/1/Done"));
}

TEST_F(Showcase, AGridOperationStopsAtAControlThatIsNotNumbered) {
  Tab("Orders");
  Run("tap " + kKit + "/Orders/Grid/1");
  // The control's number is read from its object name at the tap. The script itself still passes;
  // the operation ends before it changes the counter or the marks.
  At("Orders/Grid/2").SetName("two");
  Run("tap " + kKit + "/Orders/Grid/two");
  EXPECT_EQ(anims().buttonCounter, 2);  // neither a right tap nor a reset
  EXPECT_TRUE(Shown("Orders/Grid/1/Mark"));
}

// --- lid order ---

TEST_F(Showcase, AWrongBoxClosesOnlyTheLidsThatAreNotResting) {
  Tab("Lids");
  Run("tap " + kKit + "/Lids/Box1/1\ntap " + kKit + "/Lids/Box2/2\nwait 0.5");
  Run("tap " + kKit + "/Lids/Box5/5");  // wrong: 3 was expected
  EXPECT_EQ(State("Lids/Box1"), "LidClose");
  EXPECT_EQ(State("Lids/Box2"), "LidClose");
  for (int n = 3; n <= 7; ++n) EXPECT_EQ(State("Lids/Box" + std::to_string(n)), "Idle") << n;
  EXPECT_EQ(anims31().buttonCounter, 1);

  // Closed lids come to rest, so the next wrong tap leaves them alone.
  Run("wait 0.5\ntap " + kKit + "/Lids/Box1/1\nwait 0.5\ntap " + kKit + "/Lids/Box4/4");
  // Box1 was opened again by the first right tap, so the wrong Box4 (2 was expected) closes it,
  // while Box2 has returned to Idle and stays there.
  EXPECT_EQ(State("Lids/Box1"), "LidClose");
  EXPECT_EQ(State("Lids/Box2"), "Idle");
}

TEST_F(Showcase, SevenBoxesInOrderOpenEveryLidAndHideTheirControls) {
  Tab("Lids");
  for (int n = 1; n <= 7; ++n) {
    const std::string box = "Lids/Box" + std::to_string(n);
    Run("tap " + kKit + "/" + box + "/" + std::to_string(n));
  }
  EXPECT_EQ(anims31().buttonCounter, 8);
  for (int n = 1; n <= 7; ++n) {
    const std::string box = "Lids/Box" + std::to_string(n);
    EXPECT_EQ(State(box), "LidOpen") << box;
    EXPECT_FALSE(Shown(box + "/" + std::to_string(n))) << box;
  }
  Run("tap " + kKit + "/Lids/OpenCodesheet\nwait 0.4");
  EXPECT_EQ(State("Lids/CodeSheet"), "CodeOpen");
  EXPECT_TRUE(Shown("Lids/CodeSheet/Sheet"));
}

// --- coin order ---

TEST_F(Showcase, CoinsInOrderWriteTheCodeAFifthOfASecondAfterTheFourthTap) {
  Tab("Orders");
  for (int n = 1; n <= 3; ++n) Run("tap " + kKit + "/Orders/" + std::to_string(n) + "/Tap");
  // The result is due 0.2 s after this tap: it is still missing at 0.15 s and present at 0.15 +
  // 0.06 = 0.21 s.
  Run("tap " + kKit + "/Orders/4/Tap\nwait 0.15");
  auto& code = At("Orders/CodeDisplay/CoinCode").GetComponent<Text>()->text;
  EXPECT_EQ(code, "");
  EXPECT_TRUE(Shown("Orders/4/Tap"));
  Run("wait 0.06");
  EXPECT_EQ(code, "4587");
  EXPECT_EQ(anims31().coinCounter, 5);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(Shown("Orders/" + std::to_string(n) + "/Face")) << n;
    EXPECT_FALSE(Shown("Orders/" + std::to_string(n) + "/Tap")) << n;
  }
}

TEST_F(Showcase, AWrongCoinShowsItsFaceForAFifthOfASecondThenEveryFaceTurnsBack) {
  Tab("Orders");
  // Coin 3 is tapped while 2 is expected. Both faces are still up 0.15 s later and both are down
  // at 0.21 s, even that of coin 1, which was right.
  Run("tap " + kKit + "/Orders/1/Tap\nwait 0.3\ntap " + kKit + "/Orders/3/Tap\nwait 0.15");
  EXPECT_TRUE(Shown("Orders/1/Face"));
  EXPECT_TRUE(Shown("Orders/3/Face"));
  Run("wait 0.06");
  EXPECT_FALSE(Shown("Orders/1/Face"));
  EXPECT_FALSE(Shown("Orders/3/Face"));
  EXPECT_EQ(anims31().coinCounter, 1);
  EXPECT_EQ(At("Orders/CodeDisplay/CoinCode").GetComponent<Text>()->text, "");
}

TEST_F(Showcase, CoinTapsClickOnlyWhenSoundIsOn) {
  struct Case {
    const char* setting;
    bool clicks;
  };
  for (const Case c : {Case{"1", true}, Case{"0", false}, Case{nullptr, false}}) {
    SCOPED_TRACE(c.setting ? c.setting : "absent");
    if (c.setting) {
      Run(std::string("set-pref \"") + keys::kPlaySound + "\" int " + c.setting);
    } else {
      prefs().DeleteKey(keys::kPlaySound);
    }
    Open();
    Tab("Orders");
    Run("tap " + kKit + "/Orders/1/Tap");
    EXPECT_EQ(engine_->Find(kKit)->GetComponent<AudioSource>()->isPlaying(), c.clicks);
  }
}

// --- sliding board ---

TEST_F(Showcase, AnyTileSwapsWithTheBlankAndARowInOrderIsHidden) {
  Tab("Board");
  Run("wait 0.3");  // the page has finished growing in
  const Vec3 tileAt = At("Board/Board/4").position();
  const Vec3 blankAt = At("Board/Board/16").position();
  Run("tap " + kKit + "/Board/Board/4");  // cell 7, far from the blank in cell 3
  // Cells count from zero while tiles count from one. Tile 4 in cell 7 trades with tile 16, the
  // blank, in cell 3; cells 0 to 3 then hold tiles 1 to 4, and that row is hidden.
  EXPECT_EQ(anims31().pos1, 7);
  EXPECT_EQ(anims31().pos2, 3);
  ExpectAt(At("Board/Board/4"), blankAt);
  ExpectAt(At("Board/Board/16"), tileAt);
  for (const char* n : {"1", "2", "3", "4"}) EXPECT_FALSE(Shown(std::string("Board/Board/") + n));
  EXPECT_TRUE(Shown("Board/Board/5"));

  // Each tap puts a tile into the blank's cell and the blank into the tile's. Tile 8 goes to cell
  // 7 and the blank to 15. Taps 11, 12, 11 then exchange tiles 11 and 12 between cells 10 and 11,
  // and taps 13, 14, 13 exchange 13 and 14 between cells 12 and 13, with the blank back in 15
  // after each three.
  for (const char* n : {"8", "11", "12", "11", "13", "14", "13"})
    Run(std::string("tap ") + kKit + "/Board/Board/" + n);
  for (int n = 1; n <= 16; ++n) EXPECT_FALSE(Shown("Board/Board/" + std::to_string(n))) << n;
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(kit::NumberOf(anims31().pieces[i]), int(i) + 1);
}

// --- blinking bulbs ---

TEST_F(Showcase, BulbsBlinkTheirCountsOneAfterAnotherAndTheButtonComesBack) {
  struct Case {
    std::vector<int> times;
    double seconds;
  };
  // Each blink takes 1.1 s: 3 + 1 + 2 = 6 blinks give 6.6 s, and 2 + 0 + 1 = 3 give 3.3 s. A bulb
  // with a count of 0 is passed over and costs no time.
  for (const Case& c : {Case{{3, 1, 2}, 6.6}, Case{{2, 0, 1}, 3.3}}) {
    SCOPED_TRACE(c.seconds);
    Open();
    Tab("Blink");
    anims().blinkTimes = c.times;
    Run("tap " + kKit + "/Blink/BlinkOn");
    const double start = engine_->clock().time() - kFrame;  // the click came in the last frame
    EXPECT_FALSE(Shown("Blink/BlinkOn"));
    EXPECT_TRUE(Shown("Blink/BlinkOff"));
    std::vector<int> blinks(3, 0);
    // Starting from bulbBlink keeps the first Step from counting bulb 1's opening blink twice. For
    // bulbs 2 and 3 that Step replaces the value with their real state.
    std::vector<std::string> was(3, "bulbBlink");
    blinks[0] = 1;  // the first blink begins at the tap
    double onAgain = -1;
    // The extra second bounds the loop. If the button never returns, onAgain stays -1 and the time
    // check below fails instead of the test hanging.
    while (engine_->clock().time() - start < c.seconds + 1 && onAgain < 0) {
      engine_->Step(kFrame);
      for (int b = 0; b < 3; ++b) {
        const std::string now = State("Blink/Bulb" + std::to_string(b + 1));
        if (now == "bulbBlink" && was[b] != "bulbBlink") ++blinks[b];
        was[b] = now;
      }
      if (Shown("Blink/BlinkOn")) onAgain = engine_->clock().time() - start;
    }
    EXPECT_EQ(blinks, c.times);
    EXPECT_NEAR(onAgain, c.seconds, 2 * kFrame);
    EXPECT_FALSE(Shown("Blink/BlinkOff"));
  }
}

// --- the animation operations ---

TEST_F(Showcase, EachButtonPlaysItsStateAndSwapsItsControls) {
  Run("tap " + kKit + "/Show/OpenLetter");
  EXPECT_EQ(State("Show/Letter"), "LetterIn");
  Run("tap " + kKit + "/Show/CloseLetter");
  EXPECT_EQ(State("Show/Letter"), "LetterOut");
  Run("tap " + kKit + "/Show/SlidePanel");
  EXPECT_EQ(State("Show/SlideBox"), "SlideLeft");
  Run("tap " + kKit + "/Show/SlideIdle");
  EXPECT_EQ(State("Show/SlideBox"), "Idle");
  Run("tap " + kKit + "/Show/OpenCards");
  EXPECT_EQ(State("Show/Cards"), "cardZoom");
  EXPECT_TRUE(Shown("Show/CloseCards"));
  Run("wait 0.5\ntap " + kKit + "/Show/CloseCards");
  EXPECT_EQ(State("Show/Cards"), "cardZoomOut");
  EXPECT_FALSE(Shown("Show/CloseCards"));

  Tab("Blink");
  Run("tap " + kKit + "/Blink/Cream");
  EXPECT_EQ(State("Blink/Cream"), "FadeIn");
  EXPECT_EQ(State("Blink/Pink"), "Hidden");
  EXPECT_TRUE(Shown("Blink/CloseSheets"));
  Run("tap " + kKit + "/Blink/CloseSheets");
  for (const char* sheet : {"Pink", "Cream", "Blue"})
    EXPECT_EQ(State(std::string("Blink/") + sheet), "FadeOut") << sheet;
  EXPECT_FALSE(Shown("Blink/CloseSheets"));

  Tab("Papers");
  Run("tap " + kKit + "/Papers/OpenNote");
  EXPECT_EQ(State("Papers/Note"), "PaperOpen");
  Run("tap " + kKit + "/Papers/ReadPaper");
  EXPECT_EQ(State("Papers/Letter"), "PaperOpen");
  EXPECT_TRUE(Shown("Papers/ClosePaper"));
  EXPECT_FALSE(Shown("Papers/DoorButton"));
  Run("tap " + kKit + "/Papers/ClosePaper");
  EXPECT_EQ(State("Papers/Letter"), "PaperClose");
  EXPECT_FALSE(Shown("Papers/ClosePaper"));
  EXPECT_TRUE(Shown("Papers/DoorButton"));
  EXPECT_EQ(At("Papers/HandGuide").GetComponent<HandAnim>()->hand.get(),
            &At("Papers/HandGuide/Hand"));
}

TEST_F(Showcase, ThePhoneZoomAlternatesAndStartsOverWithTheScene) {
  for (const char* expected : {"ZoomMobile", "ZoomMobileOut", "ZoomMobile"}) {
    Run("tap " + kKit + "/Show/Mobile/Phone\nwait 0.5");
    EXPECT_EQ(State("Show/Mobile"), expected);
  }
  // After three taps the next one in the same scene would give ZoomMobileOut, so ZoomMobile here
  // shows that reopening resets the alternation.
  Open();
  Run("tap " + kKit + "/Show/Mobile/Phone");
  EXPECT_EQ(State("Show/Mobile"), "ZoomMobile");
}

// --- lifetime ---

TEST_F(Showcase, TheBubbleLastsItsLifetimeCountedFromEachTimeItShows) {
  Tab("Papers");
  Run("tap " + kKit + "/Papers/ShowBubble\nwait 2");
  At("Papers/Bubble").SetActive(false);
  Run("wait 5");
  ASSERT_NE(engine_->Find(kKit)->Find("Papers/Bubble"), nullptr);  // hidden, it does not count down
  // The lifetime is about 3 s. Had the first 2 s counted, the bubble would be gone 1 s into this
  // wait; instead it is there at 2.9 s and gone at 3.1 s.
  Run("tap " + kKit + "/Papers/ShowBubble\nwait 2.9");
  ASSERT_NE(engine_->Find(kKit)->Find("Papers/Bubble"), nullptr);
  Run("wait 0.2");
  EXPECT_EQ(engine_->Find(kKit)->Find("Papers/Bubble"), nullptr);
}

TEST_F(Showcase, AZeroLifetimeKeepsItsObjectOneFrameAndANegativeOneNone) {
  struct Case {
    float lifetime;
    int framesKept;
  };
  for (const Case c : {Case{0.0f, 1}, Case{-1.0f, 0}}) {
    SCOPED_TRACE(c.lifetime);
    GameObject* parent = engine_->Find(kKit);
    GameObject* obj = engine_->CreateObject("Short", parent);
    // The object is inactive while its lifetime is set, so the countdown begins at SetActive(true)
    // with the value of this case.
    obj->SetActive(false);
    obj->AddComponent<DestroySelf>()->lifeTimeSeconds = c.lifetime;
    engine_->CreateObject("Child", obj);
    obj->SetActive(true);
    // With 0 the object outlasts one Step and is gone after the second; with -1 this loop is
    // skipped and the first Step removes it. The child goes with its parent in both cases.
    for (int frame = 0; frame < c.framesKept; ++frame) {
      engine_->Step(kFrame);
      ASSERT_NE(engine_->Find(kKit + "/Short"), nullptr) << "frame " << frame;
    }
    engine_->Step(kFrame);
    EXPECT_EQ(engine_->Find(kKit + "/Short"), nullptr);
    EXPECT_EQ(engine_->Find(kKit + "/Short/Child"), nullptr);
  }
}

// --- the shared terms ---

TEST_F(Showcase, TheTermsOfTheLevelScriptsActOnTheSceneObjects) {
  Tab("Orders");
  GameObject& button = At("Orders/Grid/3");
  // Disable blocks taps but leaves the object shown, so it cannot stand in for Hide.
  kit::Disable(button);
  EXPECT_FALSE(Try("tap " + kKit + "/Orders/Grid/3"));  // shown, but it takes no tap
  EXPECT_TRUE(kit::IsShown(button));
  kit::Enable(button);
  EXPECT_TRUE(Try("tap " + kKit + "/Orders/Grid/3"));
  EXPECT_EQ(&kit::TappedControl(*engine_), &button);

  kit::Tint(button, Color::Yellow());
  EXPECT_EQ(button.GetComponent<Image>()->color, (Color{1, 235.0f / 255, 4.0f / 255, 1}));
  EXPECT_EQ(&kit::Child(button, 1), &At("Orders/Grid/3/Done"));
  EXPECT_THROW(kit::Child(button, 3), MissingReference);
  EXPECT_THROW(kit::Child(button, -1), MissingReference);

  GameObject& door = At("Papers/DoorButton");
  // Hidden first, so that the check after DropThePlank can pass only if that call showed the door.
  kit::Hide(door);
  kit::DropThePlank(*At("Lids/CodeSheet").GetComponent<Animator>(), door);
  EXPECT_TRUE(kit::IsShown(door));
}

TEST(ToolkitNumbers, AnObjectsNumberIsItsWholeNameInDecimal) {
  struct Case {
    const char* name;
    int number;  // -1: not a number
  };
  // The whole name must be digits and fit an int: 007 reads as 7, while 99999999999 is above
  // 2147483647 and throws instead of wrapping.
  for (const Case c : {Case{"1", 1}, Case{"12", 12}, Case{"007", 7}, Case{"", -1}, Case{"1a", -1},
                       Case{" 1", -1}, Case{"one", -1}, Case{"99999999999", -1}}) {
    GameObject obj(c.name);
    if (c.number < 0) {
      EXPECT_THROW(kit::NumberOf(obj), kit::NotANumber) << c.name;
    } else {
      EXPECT_EQ(kit::NumberOf(obj), c.number) << c.name;
    }
  }
}

}  // namespace
}  // namespace zv
