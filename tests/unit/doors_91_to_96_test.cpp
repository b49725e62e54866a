#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/091/level_91.hpp"
#include "assets/doors/095/level_95.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/door_panel.hpp"

// The observatory's doors on their real panels, played through taps and drags
// on the virtual clock.
namespace zv {
namespace {

class ObservatoryDoors : public test::DoorPanel {};

TEST(Level91Angles, AWholeTurnIsTheSameAngle) {
  struct Case {
    float angle;
    int target;
    bool at;
  };
  const std::vector<Case> cases = {{0, 0, true},      {0, 360, true},   {359.8f, 0, true},
                                   {90, 90, true},    {270, -90, true}, {180, 90, false},
                                   {89.0f, 90, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Level91::AtAngle(c.angle, c.target), c.at) << c.angle << " vs " << c.target;
}

TEST_F(ObservatoryDoors, AFilterWheelComesRoundInFourTapsAndTheRightPairLocksBoth) {
  OpenDoor(91);
  // Four quarter turns bring a wheel back where it began, and the view stays shut.
  Tap("Wheels/Second", 4);
  EXPECT_TRUE(Level91::AtAngle(At("Wheels/Second").rotation(), 0));
  Tap("Wheels/First", 2);
  EXPECT_FALSE(Shown("Wheels/View"));
  Tap("Wheels/Second", 2);
  EXPECT_FALSE(Shown("Wheels/View")) << "the second wheel stands at 180, not 90";
  Tap("Wheels/Second");
  EXPECT_TRUE(Shown("Wheels/View"));
  EXPECT_FALSE(Tappable("Wheels/First"));
  EXPECT_FALSE(Tappable("Wheels/Second"));
  // Locked wheels take no more taps and keep their filters in place.
  EXPECT_NE(Try("tap " + door_ + "Wheels/First"), 0);
  EXPECT_TRUE(Level91::AtAngle(At("Wheels/First").rotation(), 180));
}

TEST_F(ObservatoryDoors, TheNoteOpensOnlyOnceTheMagnifierIsOverIt) {
  OpenDoor(94);
  EXPECT_FALSE(Tappable("Note"));
  EXPECT_NE(Try("tap " + door_ + "Note"), 0);
  EXPECT_FALSE(Shown("Note/Big"));
  // The grid answers at any time.
  Tap("Grid");
  EXPECT_EQ(Clip("Grid"), "Pop");
  Tap("Lens");
  EXPECT_EQ(Clip("Lens"), "Pop");
  EXPECT_TRUE(Tappable("Note"));
  Wait(0.6);
  Tap("Note");
  EXPECT_EQ(Clip("Note"), "noteOpen");
  Wait(0.6);
  EXPECT_TRUE(Shown("Note/Big"));
  EXPECT_FALSE(Shown("Note/Small"));
}

TEST_F(ObservatoryDoors, EveryLampMustBeTappedAndTheStarsSetBeforeTheFrameFalls) {
  OpenDoor(95);
  auto& script = Get<Level95>();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(script.pressCount[static_cast<std::size_t>(i)], 3);
  // Once each: all on their rings, which is only five of the nine.
  for (int i = 0; i < 9; ++i) Tap("Lamps/" + std::to_string(i));
  EXPECT_TRUE(Shown("Lamps/0/Ring"));
  EXPECT_FALSE(Shown("Lamps/0/Star"));
  EXPECT_FALSE(Shown("Plate"));
  // A third tap turns a star back into a ring.
  Tap("Lamps/2", 2);
  EXPECT_TRUE(Shown("Lamps/2/Ring"));
  EXPECT_FALSE(Shown("Lamps/2/Star"));
  for (int i : {3, 7, 8}) Tap("Lamps/" + std::to_string(i));
  EXPECT_FALSE(Shown("Plate"));
  Tap("Lamps/2");
  EXPECT_TRUE(Shown("Lamps/2/Star"));
  EXPECT_TRUE(Shown("Plate"));
  EXPECT_EQ(Clip("Frame"), "FrameFall");
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(Tappable("Lamps/" + std::to_string(i))) << i;
}

TEST_F(ObservatoryDoors, TheRopeLiftsTheShutterAsFarAsItIsPulledAndNoFurtherThanItsStop) {
  OpenDoor(92);
  const float grip = At("Rope/Grip").position().y;
  const float shutter = At("Slit/Shutter").position().y;
  Run("drag " + door_ + "Rope/Grip 0 -100 0.3");
  EXPECT_NEAR(grip - At("Rope/Grip").position().y, 100, 1);
  EXPECT_NEAR(At("Slit/Shutter").position().y - shutter, 100, 1);
  // Past the rope's lowest point the pull is ignored and the shutter stays put.
  Run("drag " + door_ + "Rope/Grip 0 -600 0.3");
  const float lowest = At("Rope/Grip").position().y;
  EXPECT_GT(lowest, 192.0f);
  EXPECT_NEAR(At("Slit/Shutter").position().y - shutter, grip - lowest, 1);
}

TEST_F(ObservatoryDoors, TheOrreryRunsOnceWithTheCrankAwayAndStopsWhereItBegan) {
  OpenDoor(93);
  Tap("Orrery/Crank");
  EXPECT_FALSE(Shown("Orrery/Crank"));
  Wait(6);
  EXPECT_FALSE(Shown("Orrery/Crank"));
  Wait(6.2);
  EXPECT_TRUE(Shown("Orrery/Crank"));
  for (int k = 0; k < 4; ++k) {
    const std::string arm = "Orrery/Arms/Arm" + std::to_string(k);
    EXPECT_TRUE(Level91::AtAngle(At(arm).rotation(), 0)) << arm;
  }
}

TEST_F(ObservatoryDoors, AStarOutOfTheLogsOrderWipesTheTrace) {
  OpenDoor(96);
  Tap("Stars/1");
  Tap("Stars/2");
  EXPECT_TRUE(Shown("Stars/2/Mark"));
  Tap("Stars/7");  // a star that is not in the figure
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Shown("Stars/" + std::to_string(k) + "/Mark")) << k;
  Tap("Stars/2");  // the trace starts again at the ringed star
  EXPECT_FALSE(Shown("Stars/2/Mark"));
  for (int k = 1; k <= 4; ++k) Tap("Stars/" + std::to_string(k));
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(Shown("Stars/" + std::to_string(k) + "/Face")) << k;
    EXPECT_FALSE(Shown("Stars/" + std::to_string(k) + "/Mark")) << k;
  }
}

}  // namespace
}  // namespace zv
