#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/door_panel.hpp"

// The lighthouse's signal hoist and task board on their real panels, played
// through drags and taps on the virtual clock.
namespace zv {
namespace {

class LighthouseSignals : public test::DoorPanel {
 protected:
  // Heights, in canvas units, of a flag's edges, the locker's lid and the
  // window's top, from the sizes the panel draws them at.
  float FlagBottom(int flag) const {
    return At("Hoist/Flag" + std::to_string(flag)).position().y - 40.0f;
  }
  float FlagTop(int flag) const {
    return At("Hoist/Flag" + std::to_string(flag)).position().y + 40.0f;
  }
  float LockerLid() const { return At("Locker").position().y + 260.0f; }
  float WindowTop() const { return At("Window").position().y + 340.0f; }
};

// The code is read off the flags, so a hoist that shows one before the haul or
// leaves one in the locker after it is a door that cannot be read fairly.
TEST_F(LighthouseSignals, TheHaulBringsEveryFlagOutOfTheLockerAndNoneShowsBefore) {
  OpenDoor(222);
  for (int flag = 1; flag <= 4; ++flag) {
    EXPECT_LE(FlagTop(flag), LockerLid()) << "flag " << flag << " before the haul";
  }
  Run("drag " + door_ + "Pull/Grip 0 -360 0.8\nwait 0.2");
  for (int flag = 1; flag <= 4; ++flag) {
    EXPECT_GE(FlagBottom(flag), LockerLid()) << "flag " << flag << " after the haul";
    EXPECT_LE(FlagTop(flag), WindowTop()) << "flag " << flag << " after the haul";
  }
}

TEST_F(LighthouseSignals, OnlyTheStormRoundInItsOrderShowsTheTaskFigures) {
  // Tokens by name: the storm round is 1 shutters, 2 foghorn, 3 oil can, 4 lens;
  // 5 is the wick and 6 the fog bell, which only the other rounds ask for.
  struct Case {
    const char* what;
    std::vector<int> taps;
    bool figures;
  };
  const Case cases[] = {
      {"the storm round", {1, 2, 3, 4}, true},
      {"the fair round", {3, 5, 4, 1}, false},
      {"the rain round", {4, 3, 5, 6}, false},
      {"a wrong task clears the marks and the round starts over",
       {1, 2, 6, 3, 4, 1, 2, 3, 4},
       true},
      {"the wrong task is not the first of a new round", {1, 1, 2, 3, 4}, false},
  };
  for (const Case& c : cases) {
    OpenDoor(224);
    for (int n : c.taps) Tap("Board/" + std::to_string(n));
    for (int n = 1; n <= 4; ++n) {
      const std::string token = "Board/" + std::to_string(n);
      EXPECT_EQ(Shown(token + "/Done"), c.figures) << c.what << ", token " << n;
      if (c.figures) {
        EXPECT_FALSE(Shown(token + "/Mark")) << c.what << ", token " << n;
      }
    }
  }
  OpenDoor(224);
  Tap("Board/1");
  Tap("Board/2");
  EXPECT_TRUE(Shown("Board/2/Mark"));
  Tap("Board/5");
  EXPECT_FALSE(Shown("Board/1/Mark"));
  EXPECT_FALSE(Shown("Board/2/Mark"));
}

}  // namespace
}  // namespace zv
