#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/doors/175/level_175.hpp"
#include "assets/doors/176/level_176.hpp"
#include "assets/doors/177/level_177.hpp"
#include "assets/doors/178/level_178.hpp"
#include "assets/doors/179/level_179.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The winter cabin's sun clocks, trail signs, fishing tally, snow tracks,
// picture-sum wheels and icicles on their real panels, played through taps and
// shakes on the virtual clock.
namespace zv {
namespace {

class WinterDoors : public test::DoorPanel {};

TEST_F(WinterDoors, AClockRunsOneToTwelveAndRoundToOneAndTheShortestDayLetsTheSunIn) {
  OpenDoor(175);
  Tap("Clocks/0");
  EXPECT_EQ(Label("Clocks/0/Hour"), "1");
  Tap("Clocks/0", 12);
  EXPECT_EQ(Label("Clocks/0/Hour"), "1");  // the thirteenth tap
  Tap("Clocks/1", 3);
  Tap("Clocks/0", 9);  // 10 and 3: a wrong sunset
  EXPECT_FALSE(Shown("Sunlight"));
  Tap("Clocks/1", 11);  // on round to 2
  EXPECT_EQ(Get<Level175>().count, (std::array<int, 2>{10, 2}));
  EXPECT_TRUE(Shown("Sunlight"));
  EXPECT_FALSE(Tappable("Clocks/0"));
  EXPECT_FALSE(Tappable("Clocks/1"));
}

TEST_F(WinterDoors, SignsTurnByEighthsAndAFullTurnKeepsTheRightOneRight) {
  OpenDoor(176);
  EXPECT_FALSE(Shown("Map/Sheet"));
  Tap("Map");
  EXPECT_TRUE(Shown("Map/Sheet"));
  const float start = At("Signs/0").localRotation();
  // The pine sign already points right: turned a full round it still does.
  Tap("Signs/0", 8);
  EXPECT_EQ(Get<Level176>().rotationCounter[0], 0);
  EXPECT_FLOAT_EQ(std::fmod(At("Signs/0").localRotation() - start + 720.0f, 360.0f), 0.0f);
  Tap("Signs/1", 2);
  Tap("Signs/2", 6);
  EXPECT_EQ(Get<Level176>().rotationCounter[1], 2);
  EXPECT_EQ(Get<Level176>().rotationCounter[2], 6);
  Tap("Signs/3", 3);
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Signs/3");
  EXPECT_TRUE(Shown("Plate/Code"));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Tappable("Signs/" + std::to_string(i)));
}

TEST_F(WinterDoors, AGaugeWrapsAfterNineAndAnUntouchedOneCountsAsNoFish) {
  OpenDoor(177);
  Tap("Columns/1", 10);
  EXPECT_EQ(Get<Level177>().tappedOrder[1], 0);
  EXPECT_FLOAT_EQ(Get<Slider>("Columns/1/Gauge").value, 0.0f);
  Tap("Columns/0", 7);
  Tap("Columns/1");
  EXPECT_EQ(Clip("Plank"), "");
  Tap("Columns/3", 4);  // the bream's column is never tapped
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
}

TEST_F(WinterDoors, ATileStampsItsFiveTracksInTurnThenSmoothSnowAndTheRightFourDropThePlank) {
  OpenDoor(178);
  const auto trackShown = [this](int k) { return Shown("Tiles/0/Track" + std::to_string(k)); };
  for (int tap = 1; tap <= 5; ++tap) {
    Tap("Tiles/0");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(trackShown(k), k == tap - 1) << "tap " << tap;
  }
  Tap("Tiles/0");  // the sixth: smooth snow again
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(trackShown(k));
  Tap("Tiles/0", 4);
  Tap("Tiles/1", 2);
  Tap("Tiles/2", 1);
  Tap("Tiles/3", 4);
  EXPECT_EQ(Clip("Plank"), "");
  Tap("Tiles/3");
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_FALSE(Tappable("Tiles/2"));
}

TEST_F(WinterDoors, AWheelStartsOnNineAndItsFirstTapShowsNought) {
  OpenDoor(179);
  for (int i = 0; i < 4; ++i) {
    const std::string wheel = "Wheels/" + std::to_string(i);
    EXPECT_EQ(Label(wheel + "/Number"), "9");
    Tap(wheel);
    EXPECT_EQ(Label(wheel + "/Number"), "0");
  }
  Tap("Wheels/0", 8);
  Tap("Wheels/1", 7);
  EXPECT_EQ(Clip("Plank"), "");
  Tap("Wheels/2", 6);  // 8, 7, 6 and the last still on 0
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
  EXPECT_FALSE(Tappable("Wheels/3"));
}

// A real shake pushes sideways and a finger held down keeps pushing: each
// icicle must still land in the order it hung, since that order is the clue.
TEST_F(WinterDoors, ShakenIciclesFallIntoTheDriftInTheOrderTheyHung) {
  OpenDoor(180);
  EXPECT_FALSE(Shown("Ice/0"));
  // then a finger held down, which keeps pushing every frame
  Run("accel 3 3 0\nwait 0.2\naccel -3 2 0\nwait 0.6\naccel 0 0 -1\ntouch 1\nwait 1.5\ntouch "
      "0\nwait 3");
  EXPECT_FALSE(Shown("Ice/Frost"));
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    const std::string icicle = "Ice/" + std::to_string(i);
    ASSERT_TRUE(Shown(icicle));
    EXPECT_LT(At(icicle).position().y, At("Ice/Frost").position().y) << icicle << " fell";
    xs.push_back(At(icicle).position().x);
  }
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i - 1], xs[i]) << "icicle " << i;
}

}  // namespace
}  // namespace zv
