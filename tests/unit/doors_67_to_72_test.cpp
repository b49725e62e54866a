#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/doors/067/level_67.hpp"
#include "assets/doors/068/level_68.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/door_panel.hpp"

// The scripted attic doors on their real panels, played through taps and drags
// on the virtual clock.
namespace zv {
namespace {

class AtticDoors : public test::DoorPanel {
 protected:
  // How far the vane is turned from `angle`, either way round, in degrees.
  float VaneOff(float angle) const {
    const float d = std::fmod(std::fabs(At("Vane").localRotation() - angle), 360.0f);
    return std::min(d, 360 - d);
  }
};

TEST_F(AtticDoors, ABarSlidesSixNotchesAndTheSeventhTapSendsItHome) {
  OpenDoor(67);
  const float top = At("Levers/3").position().y;
  std::vector<float> depths;
  for (int tap = 1; tap <= 7; ++tap) {
    Tap("Levers/3");
    depths.push_back(top - At("Levers/3").position().y);
  }
  for (int notch = 1; notch <= 6; ++notch)
    EXPECT_NEAR(depths[notch - 1], notch * 57.6f, 0.01f) << notch;
  EXPECT_FLOAT_EQ(depths[6], 0.0f);
  EXPECT_EQ(Get<Level67>().moveCount[3], 0);
}

TEST_F(AtticDoors, TheLeversAtTheirDepthsDropThePlankAndTheyKeepSliding) {
  OpenDoor(67);
  Tap("Levers/0");
  Tap("Levers/1", 3);
  Tap("Levers/2", 2);
  Tap("Levers/3", 4);
  EXPECT_FALSE(Shown("Trunk/Latch"));
  EXPECT_EQ(Clip("Plank"), "");
  Tap("Levers/3");
  EXPECT_TRUE(Shown("Trunk/Latch"));
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  // Nothing locks: the bars still answer, and the freed latch opens the trunk.
  Tap("Levers/0");
  EXPECT_EQ(Get<Level67>().moveCount[0], 2);
  Wait(0.8);
  Tap("Trunk/Latch");
  Wait(0.6);
  EXPECT_TRUE(Shown("Trunk/Tag"));
  EXPECT_EQ(Label("Trunk/Tag/Code"), "6194");
}

TEST_F(AtticDoors, TheGlobeShowsAChoicesDigitOnlyAtEitherEndOfTheRod) {
  OpenDoor(68);
  // With no flag chosen the rod writes nothing.
  Run("drag " + door_ + "Meridian 0 300");
  EXPECT_EQ(Label("Globe/Digit"), "");
  EXPECT_EQ(Get<Level68>().temp, Level68::kNoChoice);

  struct Case {
    int flag;
    int dy;
    const char* digit;
  };
  const std::vector<Case> cases = {{2, 300, "2"},  {2, -300, "8"}, {0, 300, "4"},
                                   {0, -300, "5"}, {1, 300, "9"},  {1, -300, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("flag " + std::to_string(c.flag) + " moved " + std::to_string(c.dy));
    Tap("Flags/" + std::to_string(c.flag));
    EXPECT_FLOAT_EQ(At("Meridian").GetComponent<Scrollbar>()->value, 0.5f);
    EXPECT_EQ(Label("Globe/Digit"), "");
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(Shown("Flags/" + std::to_string(k) + "/Picked"), k == c.flag) << k;
    Run("drag " + door_ + "Meridian 0 " + std::to_string(c.dy));
    EXPECT_EQ(Label("Globe/Digit"), c.digit);
    // Halfway back, the digit goes.
    Run("drag " + door_ + "Meridian 0 " + std::to_string(-c.dy / 6));
    EXPECT_EQ(Label("Globe/Digit"), "");
  }
}

TEST_F(AtticDoors, APinwheelSwingsTheVaneForTwoSecondsAndIsSpentForGood) {
  OpenDoor(69);
  const float rest = At("Vane").localRotation();
  Tap("Wheels/2/Button");
  EXPECT_FALSE(Shown("Wheels/2/Button"));
  EXPECT_NEAR(VaneOff(rest - 100), 0.0f, 0.01f);
  EXPECT_EQ(Clip("Wheels/2"), "Rotate");
  Wait(1.9);
  EXPECT_NEAR(VaneOff(rest - 100), 0.0f, 0.01f);
  Wait(0.2);
  EXPECT_NEAR(VaneOff(rest), 0.0f, 0.01f);
  EXPECT_FALSE(Shown("Wheels/2/Gust"));
  Wait(1.0);
  EXPECT_TRUE(Shown("Wheels/2/Gust"));
  EXPECT_FALSE(Shown("Wheels/2/Button"));

  // Two gusts at once add up, and each takes its own back.
  Tap("Wheels/0/Button");
  Wait(1.0);
  Tap("Wheels/3/Button");
  EXPECT_NEAR(VaneOff(rest - 15 + 15), 0.0f, 0.01f);
  Wait(1.1);
  EXPECT_NEAR(VaneOff(rest + 15), 0.0f, 0.01f);
  Wait(1.0);
  EXPECT_NEAR(VaneOff(rest), 0.0f, 0.01f);
}

// The level screen may hide a door and show it again while it is played; a
// gust cut short there must not leave the vane off its peg or a wheel unsettled.
TEST_F(AtticDoors, ADoorHiddenInTheMiddleOfAGustComesBackAtRest) {
  OpenDoor(69);
  const float rest = At("Vane").localRotation();
  Tap("Wheels/1/Button");
  Wait(0.5);
  At("").SetActive(false);
  Wait(3.0);
  At("").SetActive(true);
  Wait(0.1);
  EXPECT_NEAR(VaneOff(rest), 0.0f, 0.01f);
  EXPECT_TRUE(Shown("Wheels/1/Gust"));
  EXPECT_FALSE(Shown("Wheels/1/Button"));
  Tap("Wheels/0/Button");
  EXPECT_NEAR(VaneOff(rest - 15), 0.0f, 0.01f);
}

}  // namespace
}  // namespace zv
