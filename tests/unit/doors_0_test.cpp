#include <gtest/gtest.h>

#include <string>

#include "assets/doors/003/level_3_new.hpp"
#include "assets/doors/006/level_6_new.hpp"
#include "assets/doors/012/level_12.hpp"
#include "economy/help_bar.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "gameplay/helper.hpp"
#include "tests/support/door_panel.hpp"

// The first twelve doors on the real scene, played with taps on the virtual clock.
namespace zv {
namespace {

class FirstDoors : public test::DoorPanel {
 protected:
  // A finger on the middle of a shown object of the scene, whatever lies over it.
  void PressOn(const std::string& scenePath) {
    GameObject* obj = engine_->Find(scenePath);
    ASSERT_TRUE(obj) << scenePath;
    Vec2 min, size;
    obj->LocalRect(min, size);
    const Vec2 at = Input::CanvasToScreen(CanvasMatrix(*obj).Apply(min + size * 0.5f));
    engine_->services().input().PointerDown(at);
    Wait(0.05);
    engine_->services().input().PointerUp(at);
    Wait(0.05);
  }
  bool HintBarShown() const {
    const HelpBar* bar = HelpBar::instance.get();
    return bar && bar->gameObject().activeInHierarchy();
  }
};

TEST_F(FirstDoors, NoHintBarOnTheFirstTwoDoors) {
  for (int n : {1, 2}) {
    OpenDoor(n);
    EXPECT_FALSE(HintBarShown()) << "door " << n;
    engine_.reset();
  }
}

// The tip waits for the fourth note and comes 1.5 s after it; the hint bar
// stays away until the tip has been read.
TEST_F(FirstDoors, Door3TipComesOneAndAHalfSecondsAfterTheFourthNote) {
  OpenDoor(3);
  EXPECT_FALSE(HintBarShown());
  EXPECT_TRUE(Visible("Tips/OpenNotes"));
  for (int i = 1; i <= 4; ++i) {
    Tap("Board/Note" + std::to_string(i) + "/Folded");
    Wait(1.2);
  }
  // 1.2 s after the fourth tap: not yet.
  EXPECT_FALSE(Visible("Tips/Keypad"));
  Wait(0.35);
  EXPECT_TRUE(Visible("Tips/Keypad"));
  EXPECT_FALSE(HintBarShown());
  Tap("Tips/Keypad/Card/OK");
  EXPECT_FALSE(Visible("Tips/Keypad"));
  EXPECT_FALSE(Visible("Tips/OpenNotes"));
  EXPECT_TRUE(HintBarShown());
}

// Arriving from door 2, the next-level routine shows door 3 twice, each time
// with the hint bar: the tutorial holds it back both times.
TEST_F(FirstDoors, Door3HoldsTheHintBarBackWhenReachedByPlaying) {
  OpenDoor(2);
  Run("solve\nwait 1");
  ASSERT_TRUE(engine_->Find("Canvas/Panels/Level3"));
  FollowDoor(3);
  EXPECT_FALSE(HintBarShown());
  EXPECT_TRUE(Visible("Tips/OpenNotes"));
}

// An open note takes no more taps: one note tapped again and again is one
// note, and only the fourth distinct note brings the tip, once, 1.5 s after it
// however quickly the notes were opened; the hint bar then comes back to stay.
TEST_F(FirstDoors, Door3TipNeedsFourDistinctNotesAndComesOnce) {
  OpenDoor(3);
  Tap("Board/Note2/Folded");
  for (int i = 0; i < 4; ++i) PressOn(door_ + "Board/Note2/Folded");
  Wait(2);
  EXPECT_EQ(Get<Level3New>("").sheetOpenCount, 1);
  EXPECT_FALSE(Get<Button>("Board/Note2/Folded").interactable);
  EXPECT_FALSE(Visible("Tips/Keypad"));
  for (int i : {1, 3, 4}) {
    Tap("Board/Note" + std::to_string(i) + "/Folded");
    Wait(0.1);
  }
  Wait(1.3);  // 1.4 s after the fourth note
  EXPECT_FALSE(Visible("Tips/Keypad"));
  Wait(0.15);
  EXPECT_TRUE(Visible("Tips/Keypad"));
  Tap("Tips/Keypad/Card/OK");
  Wait(3);
  EXPECT_FALSE(Visible("Tips/Keypad"));
  EXPECT_TRUE(HintBarShown());
}

// A dimmed tip covers the whole screen, the bars over the door included: the
// keypad stays shut until the tip is read.
TEST_F(FirstDoors, DimmedTipKeepsEnterCodeFromTaps) {
  OpenDoor(4);
  ASSERT_TRUE(Visible("Tips/HintBar"));
  PressOn("Canvas/EnterCode");
  EXPECT_EQ(engine_->Find("Canvas/Keypad"), nullptr) << "the keypad opened under the tip";
  EXPECT_TRUE(Visible("Tips/HintBar"));
  Tap("Tips/HintBar/Card/OK");
  PressOn("Canvas/EnterCode");
  EXPECT_NE(engine_->Find("Canvas/Keypad"), nullptr);
}

TEST_F(FirstDoors, Door4ChestUncoversItsPaperOneSecondAfterTheLidOpens) {
  OpenDoor(4);
  EXPECT_FALSE(HintBarShown());
  Tap("Tips/HintBar/Card/OK");
  EXPECT_TRUE(HintBarShown());
  Tap("Chest/Cover");
  Wait(0.9);
  EXPECT_TRUE(Visible("Chest/Cover"));
  Wait(0.2);
  EXPECT_FALSE(Visible("Chest/Cover"));
  EXPECT_FALSE(Visible("CodeSheet/Sheet"));
  Tap("Chest/Paper");
  EXPECT_TRUE(Visible("CodeSheet/Sheet"));
}

// Each lid uncovers its own box, even when the next lid is tapped before the
// first has finished opening.
TEST_F(FirstDoors, Door5LidsTappedTogetherEachUncoverTheirOwnBox) {
  OpenDoor(5);
  EXPECT_FALSE(HintBarShown());
  Tap("Tips/Look/Card/OK");
  EXPECT_TRUE(HintBarShown());
  Tap("Box1/Cover");
  Wait(0.3);
  Tap("Box3/Cover");
  Wait(1);
  EXPECT_FALSE(Visible("Box1/Cover"));
  EXPECT_FALSE(Visible("Box3/Cover"));
  EXPECT_TRUE(Visible("Box2/Cover"));
  Tap("Box3/Note");
  EXPECT_TRUE(Visible("Box3/Sheet/Face"));
  EXPECT_FALSE(Visible("Box1/Sheet/Face"));
}

// Each right tap adds the next digit; a wrong tap takes them all away, also
// once the code is complete, and the order starts again from button 0.
TEST_F(FirstDoors, Door6WrongTapTakesEveryDigitAway) {
  OpenDoor(6);
  const auto digitsShown = [&] {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += Visible("Slate/D" + std::to_string(i)) ? 1 : 0;
    return n;
  };
  Tap("Tiles/0");
  EXPECT_TRUE(Visible("Tiles/0/Glow"));
  Wait(0.25);
  EXPECT_FALSE(Visible("Tiles/0/Glow"));
  Tap("Tiles/1");
  EXPECT_EQ(digitsShown(), 2);
  Tap("Tiles/3");
  EXPECT_EQ(digitsShown(), 0);
  EXPECT_EQ(Get<Level6New>("").orderCount, 0);
  Tap("Tiles/1");
  EXPECT_EQ(digitsShown(), 0) << "the order starts again from button 0";
  for (const char* k : {"0", "1", "2", "3"}) Tap(std::string("Tiles/") + k);
  EXPECT_EQ(digitsShown(), 4);
  Tap("Tiles/0");
  EXPECT_EQ(digitsShown(), 0);
}

TEST_F(FirstDoors, Door7WrongGlassEmptiesTheBarAndEightRightOnesWriteTheCode) {
  OpenDoor(7);
  Slider& bar = Get<Slider>("Progress");
  Tap("Glasses/0");
  Tap("Glasses/1");
  Tap("Glasses/2");
  EXPECT_EQ(bar.value, 3);
  Tap("Glasses/5");
  EXPECT_EQ(bar.value, 0);
  EXPECT_EQ(Get<Text>("Screen/Code").text, "");
  for (int k = 0; k < 8; ++k) Tap("Glasses/" + std::to_string(k));
  EXPECT_EQ(bar.value, 8);
  EXPECT_EQ(Get<Text>("Screen/Code").text, "1738");
  for (int k = 0; k < 8; ++k)
    EXPECT_FALSE(Get<Button>("Glasses/" + std::to_string(k)).interactable) << "glass " << k;
}

TEST_F(FirstDoors, Door10DialTurnedTwelveTimesIsBackAtItsStart) {
  OpenDoor(10);
  const float start = At("Pipes/Dial2").rotation();
  for (int i = 0; i < 12; ++i) Tap("Pipes/Dial2");
  EXPECT_EQ(At("Pipes/Dial2").rotation(), start);
  EXPECT_FALSE(Visible("Pipes/Reading"));
  for (int i = 0; i < 4; ++i) Tap("Pipes/Dial1");
  EXPECT_FALSE(Visible("Pipes/Reading")) << "the lower valve still blocks the pipe";
  for (int i = 0; i < 3; ++i) Tap("Pipes/Dial2");
  EXPECT_TRUE(Visible("Pipes/Water"));
  EXPECT_TRUE(Visible("Pipes/Reading"));
  // Half a turn more keeps the upper pipe upright: still open.
  for (int i = 0; i < 6; ++i) Tap("Pipes/Dial1");
  EXPECT_EQ(At("Pipes/Dial1").rotation(), 180);
  EXPECT_TRUE(Visible("Pipes/Reading"));
}

TEST_F(FirstDoors, Door12NinthTapShowsNoFaceAndCountsAsNone) {
  OpenDoor(12);
  for (int i = 0; i < 9; ++i) Tap("Screens/0");
  const Level12& script = Get<Level12>("");
  EXPECT_EQ(script.count[0], 0);
  for (int f = 0; f < 8; ++f) EXPECT_FALSE(Visible("Screens/0/F" + std::to_string(f)));
  for (int i = 0; i < 5; ++i) Tap("Screens/0");
  Tap("Screens/1");
  EXPECT_FALSE(Visible("Plaque/Code"));
  Tap("Screens/1");
  EXPECT_TRUE(Visible("Plaque/Code"));
  EXPECT_FALSE(Get<Button>("Screens/0").interactable);
  EXPECT_FALSE(Get<Button>("Screens/1").interactable);
}

TEST_F(FirstDoors, HelperOnItsLastTipOnlyHidesIt) {
  OpenDoor(4);
  Helper& helper = Get<Helper>("");
  ASSERT_EQ(helper.helperList.size(), 1u);
  helper.DeActivateHelper(0);
  EXPECT_FALSE(Visible("Tips/HintBar"));
}

}  // namespace
}  // namespace zv
