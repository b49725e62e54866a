#include <gtest/gtest.h>

#include <string>

#include "assets/doors/166/level_166.hpp"
#include "assets/doors/167/level_167.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The clock tower's sand-glasses, repair tray, count wheels, oiling chart and
// quarter discs on their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class ClockTowerDoors : public test::DoorPanel {};

TEST_F(ClockTowerDoors, SandGlassesDropThePlankOnTheTapThatCompletesThemAndLock) {
  OpenDoor(164);
  // Pressed at its middle the shutter stands on notch 2 and slips back to 1;
  // pushed to the end it stays there.
  Run("drag " + door_ + "Shutter 0 0");
  EXPECT_FLOAT_EQ(Get<Slider>("Shutter").value, 1.0f);
  Run("drag " + door_ + "Shutter 300 0");
  EXPECT_FLOAT_EQ(Get<Slider>("Shutter").value, 3.0f);
  Tap("Glasses/0", 2);
  Tap("Glasses/1", 5);
  Tap("Glasses/2", 1);
  Tap("Glasses/3", 5);
  EXPECT_EQ(Clip("Plank"), "");
  EXPECT_TRUE(Tappable("Glasses/3"));
  Tap("Glasses/3");
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tappable("Glasses/" + std::to_string(i))) << i;
  EXPECT_TRUE(Shown("Glasses/1/Sand5"));
  EXPECT_FALSE(Shown("Glasses/1/Sand4"));
}

TEST_F(ClockTowerDoors, QuarterDiscShowsEachFaceInTurnAndNoneAfterTheLast) {
  OpenDoor(168);
  for (int k = 1; k <= 4; ++k) {
    Tap("Discs/0");
    for (int q = 1; q <= 4; ++q)
      EXPECT_EQ(Shown("Discs/0/Q" + std::to_string(q)), q == k) << "tap " << k << ", face " << q;
  }
  Tap("Discs/0");
  for (int q = 1; q <= 4; ++q) EXPECT_FALSE(Shown("Discs/0/Q" + std::to_string(q)));
}

TEST_F(ClockTowerDoors, RepairTrayCountsTheSameRightWheelTwiceAndAWrongOneCrossesAndClears) {
  OpenDoor(165);
  Tap("Wheels/1");
  EXPECT_TRUE(Shown("Wheels/1/Mark"));
  Tap("Wheels/4");
  EXPECT_TRUE(Shown("Wheels/4/Cross"));
  EXPECT_FALSE(Shown("Wheels/1/Mark"));
  EXPECT_FALSE(Tappable("Wheels/2"));
  Wait(0.4);
  EXPECT_FALSE(Shown("Wheels/4/Cross"));
  EXPECT_TRUE(Tappable("Wheels/2"));
  Tap("Wheels/1", 2);
  for (int n = 0; n < 9; ++n) {
    EXPECT_TRUE(Shown("Wheels/" + std::to_string(n) + "/Socket")) << n;
    EXPECT_FALSE(Shown("Wheels/" + std::to_string(n) + "/Mark")) << n;
  }
  EXPECT_EQ(Label("Wheels/3/Socket/Digit"), "6");
}

TEST_F(ClockTowerDoors, TwelveNotchesBringACountWheelBackToItsStartAndZero) {
  OpenDoor(166);
  const float start = At("Wheels/2").localRotation();
  Tap("Wheels/2", 5);
  EXPECT_FLOAT_EQ(At("Wheels/2").localRotation(), start == 0 ? 210.0f : start - 150.0f);
  Tap("Wheels/2", 7);
  EXPECT_FLOAT_EQ(At("Wheels/2").localRotation(), start);
  EXPECT_EQ(Get<Level166>().rotationCounter[2], 0);
  // Wheel 1's target is 0: twelve strokes, or none at all.
  Tap("Wheels/1", 12);
  Tap("Wheels/0", 5);
  Tap("Wheels/2", 6);
  Tap("Wheels/3", 9);
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Wheels/3");
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_FALSE(Tappable("Wheels/0"));
}

struct OilingSlip {
  const char* name;
  int early;  // taps on pivot 0 before the slip
  int slip;   // the pivot tapped then
};

class OilingChart : public ClockTowerDoors, public ::testing::WithParamInterface<OilingSlip> {};

TEST_P(OilingChart, ADropOutOfTurnWipesEveryPivot) {
  OpenDoor(167);
  Tap("Pivots/0", GetParam().early);
  Tap("Pivots/" + std::to_string(GetParam().slip));
  const Level167& oil = Get<Level167>();
  EXPECT_EQ(oil.order, 0);
  for (int c : oil.count) EXPECT_EQ(c, 0);
  // Played right from the start after the wipe, the slip shows.
  const int drops[] = {6, 5, 8, 3, 6, 4};
  for (int k = 0; k < 6; ++k) Tap("Pivots/" + std::to_string(k), drops[k]);
  EXPECT_TRUE(Shown("Slip"));
}

INSTANTIATE_TEST_SUITE_P(Slips, OilingChart,
                         ::testing::Values(OilingSlip{"next_pivot_too_soon", 3, 1},
                                           OilingSlip{"seventh_drop_on_the_first", 6, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv
