#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/085/level_85.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/door_panel.hpp"

// The scripted observatory doors on their real panels, played through taps on
// the virtual clock.
namespace zv {
namespace {

class ObservatoryDoors : public test::DoorPanel {
 protected:
  int LitStars() const {
    int lit = 0;
    for (int n = 1; n <= 9; ++n) lit += Shown("Grid/" + std::to_string(n) + "/Light") ? 1 : 0;
    return lit;
  }
};

TEST_F(ObservatoryDoors, AStudOutOfTurnCrossesItselfLocksTheGridAndPutsTheLightsOut) {
  OpenDoor(85);
  Tap("Grid/1");
  Tap("Grid/2");
  Tap("Grid/3");
  Tap("Grid/4");
  EXPECT_EQ(LitStars(), 4);
  Tap("Grid/6");
  EXPECT_EQ(LitStars(), 0);
  EXPECT_TRUE(Shown("Grid/6/Cross"));
  EXPECT_EQ(At("").GetComponent<Level85>()->buttonCounter, 1);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(Tappable("Grid/" + std::to_string(n))) << n;
  Wait(0.25);
  EXPECT_TRUE(Shown("Grid/6/Cross"));
  EXPECT_FALSE(Tappable("Grid/1"));
  Wait(0.1);
  EXPECT_FALSE(Shown("Grid/6/Cross"));
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(Tappable("Grid/" + std::to_string(n))) << n;

  // A star lit again by its own tap out of turn is wrong too: the order starts at 1.
  Tap("Grid/1");
  Tap("Grid/1");
  EXPECT_EQ(LitStars(), 0);
  Wait(0.35);
  for (int n = 1; n <= 8; ++n) Tap("Grid/" + std::to_string(n));
  EXPECT_EQ(LitStars(), 8);
  EXPECT_FALSE(Shown("Plaque/Code"));
  Tap("Grid/9");
  EXPECT_EQ(LitStars(), 0);
  EXPECT_TRUE(Shown("Plaque/Code"));
  EXPECT_EQ(Label("Plaque/Code"), "3815");
}

TEST_F(ObservatoryDoors, CountersGoRoundPastTheirHighestAndLockOnlyOnTheWholeTarget) {
  struct Case {
    int door;
    std::string counters;
    int highest;
    std::vector<int> target;
    std::string reveal;
  };
  const std::vector<Case> cases = {
      {86, "Counters/", 10, {7, 2, 9, 8}, "Plaque/Code"},
      {89, "Dipper/", 9, {2, 2, 1, 5, 5, 5, 1}, "Hatch/Open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("door " + std::to_string(c.door));
    OpenDoor(c.door);
    const std::string first = c.counters + "0";
    Tap(first, c.highest);
    EXPECT_EQ(Label(first + "/Count"), std::to_string(c.highest));
    Tap(first);
    EXPECT_EQ(Label(first + "/Count"), "1");
    // Counter 0 now shows 1; bring it to its target, and every other counter to
    // its target but the last one short by one.
    Tap(first, c.target[0] - 1);
    const int last = static_cast<int>(c.target.size()) - 1;
    for (int i = 1; i <= last; ++i)
      Tap(c.counters + std::to_string(i), i == last ? c.target[i] - 1 : c.target[i]);
    EXPECT_FALSE(Shown(c.reveal));
    EXPECT_TRUE(Tappable(first));
    Tap(c.counters + std::to_string(last));
    EXPECT_TRUE(Shown(c.reveal));
    for (int i = 0; i <= last; ++i) EXPECT_FALSE(Tappable(c.counters + std::to_string(i))) << i;
  }
}

TEST_F(ObservatoryDoors, TheTwinkleShowRunsOnceThroughAndCanBeStartedAgain) {
  OpenDoor(88);
  Tap("Telescope");
  Wait(0.5);
  const std::string drive = "Lookout/View/Drive/";
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    Tap(drive + "On");
    EXPECT_FALSE(Shown(drive + "On"));
    EXPECT_TRUE(Shown("Lookout/View/Star_four/Glow"));
    // Fifteen twinkles of 1.1 s each, the four-point star's six first.
    Wait(6.7);
    EXPECT_FALSE(Shown("Lookout/View/Star_four/Glow"));
    EXPECT_TRUE(Shown("Lookout/View/Star_five/Glow"));
    Wait(9.6);
    EXPECT_FALSE(Shown(drive + "On"));
    Wait(0.3);
    EXPECT_TRUE(Shown(drive + "On"));
    EXPECT_FALSE(Shown(drive + "Off"));
  }
}

}  // namespace
}  // namespace zv
