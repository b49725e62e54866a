#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "assets/doors/103/level_103.hpp"
#include "assets/doors/105/level_105.hpp"
#include "assets/doors/106/level_106.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/door_panel.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

// The museum's clocks, boxes, crooked painting and two-panel picture on their
// real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class MuseumDoors : public test::DoorPanel {};

TEST_F(MuseumDoors, ClockStepsNeverReturnToTheUntouchedStartAndTheRightFiveDropTheCase) {
  OpenDoor(103);
  // The clock that starts right comes back to its step after a full turn.
  Tap("Clocks/3", 4);
  EXPECT_EQ(Get<Level103>().taps[3], 4);
  EXPECT_FLOAT_EQ(At("Clocks/3/Hand").rotation(), 0.0f);
  // An untouched clock's first tap gives step 1, and a full turn skips 0.
  Tap("Clocks/4", 5);
  EXPECT_EQ(Get<Level103>().taps[4], 1);
  EXPECT_FALSE(Shown("Clock/Plate"));
  Tap("Clocks/0");
  Tap("Clocks/1", 2);
  EXPECT_EQ(Clip("Clock/Pendulum"), "Swing");
  Tap("Clocks/2", 3);
  EXPECT_EQ(Clip("Clock/Pendulum"), "Idle");
  EXPECT_EQ(Clip("Clock"), "PanelDrop");
  Wait(1);
  EXPECT_TRUE(Shown("Clock/Plate"));
}

TEST_F(MuseumDoors, AWrongBoxShutsTheOpenLidsAndReseals) {
  OpenDoor(105);
  Tap("Boxes/1");
  EXPECT_FALSE(Shown("Boxes/1/Seal"));
  Tap("Boxes/3");
  EXPECT_EQ(Clip("Boxes/1"), "LidClose");
  EXPECT_EQ(Clip("Boxes/2"), "Idle");  // never opened: left at rest
  EXPECT_EQ(Get<Level105>().buttonCounter, 1);
  Wait(0.5);
  EXPECT_FALSE(Shown("Boxes/1/Seal"));
  Wait(0.6);
  EXPECT_TRUE(Shown("Boxes/1/Seal"));
  for (int n = 1; n <= 3; ++n) Tap("Boxes/" + std::to_string(n));
  EXPECT_FALSE(Shown("Rail/Left"));
  Tap("Boxes/4");
  EXPECT_TRUE(Shown("Rail/Left"));
  EXPECT_TRUE(Shown("Rail/Right"));
  EXPECT_EQ(Get<Level105>().buttonCounter, 5);
}

TEST_F(MuseumDoors, OnlyFiveTapsInARowBringThePaintingDown) {
  OpenDoor(106);
  Tap("Frames/0", 4);
  Tap("Frames/2");
  EXPECT_EQ(Get<Level106>().count, 0);
  Tap("Frames/0", 4);
  EXPECT_EQ(Clip("Frames/0"), "");
  Tap("Frames/0");
  EXPECT_EQ(Clip("Frames/0"), "FrameFall");
  Wait(1);
  EXPECT_TRUE(Shown("Frames/0/Note"));
  Tap("Frames/0");  // a sixth tap plays nothing more
  EXPECT_EQ(Get<Level106>().count, 6);
}

TEST_F(MuseumDoors, PanelsCycleSkippingTheirStartAndLockOnThePostcardsPair) {
  OpenDoor(108);
  Tap("Tiles/0");
  EXPECT_EQ(Picture("Tiles/0"), "108_0");  // the varnished start leads to the first picture
  Tap("Tiles/0", 6);
  EXPECT_EQ(Picture("Tiles/0"), "108_0");  // 108_5 wraps back, never to the start
  Tap("Tiles/0", 5);
  EXPECT_EQ(Picture("Tiles/0"), "108_5");
  EXPECT_FALSE(Shown("Label"));
  Tap("Tiles/1");
  EXPECT_TRUE(Shown("Label"));
  EXPECT_FALSE(At("Tiles/0").GetComponent<Button>()->interactable);
  EXPECT_FALSE(At("Tiles/1").GetComponent<Button>()->interactable);
}

}  // namespace
}  // namespace zv
