#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "tests/support/door_panel.hpp"

// The cabin's stern window, ship in a bottle and treasure map, built from the
// shared tilt, rope and paper behaviours: what matters is that their pieces are
// laid out so each clue can really be reached.
namespace zv {
namespace {

class CabinToolkitDoors : public test::DoorPanel {
 protected:
  // Positions of pieces under the canvas read in canvas units.
  float X(const std::string& path) const { return At(path).position().x; }
  float Y(const std::string& path) const { return At(path).position().y; }
};

TEST_F(CabinToolkitDoors, TiltingEachWayBringsTheEndLandmarksWhollyIntoTheWindow) {
  OpenDoor(117);
  Tap("View/Shutter");
  Wait(0.8);
  EXPECT_FALSE(Shown("View/Shutter"));
  // The window is 520 wide, a number board 72: the board must fit inside it.
  const float room = 260.0f - 36.0f;
  Run("accel 0.9 0 -0.4\nwait 4");
  EXPECT_LT(std::abs(X("View/Coast/Lighthouse") - X("View")), room);
  Run("accel -0.9 0 -0.4\nwait 8");
  EXPECT_LT(std::abs(X("View/Coast/Crane") - X("View")), room);
  // Flat, the coast stays put.
  const float x = X("View/Coast");
  Run("accel 0 0 -1\nwait 1");
  EXPECT_FLOAT_EQ(X("View/Coast"), x);
}

TEST_F(CabinToolkitDoors, TheRigRisesWithinTheGlassHoweverFarTheThreadIsPulled) {
  OpenDoor(118);
  EXPECT_FALSE(Visible("Shelf/Rope/Fall/Grip"));
  Tap("Shelf/Cork");
  Wait(0.8);
  ASSERT_TRUE(Visible("Shelf/Rope/Fall/Grip"));
  const float lowered = Y("Shelf/Bottle/Inside/Rig");
  Run("drag Canvas/Panels/Level118/Shelf/Rope/Fall/Grip 0 -140 0.8");
  EXPECT_NEAR(Y("Shelf/Bottle/Inside/Rig") - lowered, 140.0f, 4.0f);
  // Pulled on past the end of its travel, the rig's pennants (75 above its
  // middle) still stay under the top of the glass (80 above the inside's).
  Run("drag Canvas/Panels/Level118/Shelf/Rope/Fall/Grip 0 -300 0.8");
  EXPECT_LE(Y("Shelf/Bottle/Inside/Rig") + 75.0f, Y("Shelf/Bottle/Inside") + 80.0f + 6.0f);
  // Pushed back up, the masts sink into the hull again.
  Run("drag Canvas/Panels/Level118/Shelf/Rope/Fall/Grip 0 200 0.8");
  EXPECT_LT(Y("Shelf/Bottle/Inside/Rig"), lowered + 20.0f);
}

TEST_F(CabinToolkitDoors, TheMapRollsBackIntoTheChestAndOpensAgain) {
  OpenDoor(119);
  EXPECT_FALSE(Shown("Chest/Scroll"));
  Tap("Chest");
  Wait(0.8);
  ASSERT_TRUE(Shown("Chest/Scroll"));
  for (int round = 0; round < 2; ++round) {
    Tap("Chest/Scroll");
    Wait(0.6);
    EXPECT_TRUE(Shown("Lookout/Map"));
    EXPECT_FALSE(Shown("Chest/Scroll")) << "round " << round;
    Tap("Lookout/Map/Close");
    Wait(0.6);
    EXPECT_FALSE(Shown("Lookout/Map"));
    EXPECT_TRUE(Shown("Chest/Scroll")) << "round " << round;
  }
}

}  // namespace
}  // namespace zv
