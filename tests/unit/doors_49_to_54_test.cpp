#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/053/level_53.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/door_panel.hpp"

// The greenhouse doors 49 to 54 on their real panels, played through taps on
// the virtual clock.
namespace zv {
namespace {

class Greenhouse : public test::DoorPanel {};

TEST_F(Greenhouse, APotCounterCountsUpToTenAndStartsAgainAtOne) {
  OpenDoor(53);
  EXPECT_EQ(Label("Pots/0/Count"), "");
  struct Case {
    int taps;
    const char* shows;
  };
  // Running totals of taps on the same pot.
  const std::vector<Case> cases = {{1, "1"}, {8, "9"}, {1, "10"}, {1, "1"}, {6, "7"}};
  for (const Case& c : cases) {
    Tap("Pots/0", c.taps);
    EXPECT_EQ(Label("Pots/0/Count"), c.shows);
  }
  EXPECT_EQ(engine_->Find(door_.substr(0, door_.size() - 1))->GetComponent<Level53>()->count[0], 7);
}

TEST_F(Greenhouse, ThePlaqueWaitsForAllSixPotsAndThenThePotsLock) {
  OpenDoor(53);
  Tap("Shade/Cord");
  Wait(1.0);
  const std::vector<int> flowers = {7, 3, 2, 4, 6, 5};
  // Pot 5 goes past its count first, then round the whole dial back to it.
  Tap("Pots/5", 6);
  for (int i = 0; i < 5; ++i) Tap("Pots/" + std::to_string(i), flowers[i]);
  Tap("Pots/5", 8);  // 6 -> 10 -> 1 -> 4
  EXPECT_FALSE(Shown("Plaque/Code"));
  Tap("Pots/5");
  EXPECT_EQ(Label("Pots/5/Count"), "5");
  EXPECT_TRUE(Shown("Plaque/Code"));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Tappable("Pots/" + std::to_string(i))) << i;
  EXPECT_NE(Try("tap " + door_ + "Pots/0"), 0) << "a locked pot takes no tap";
  EXPECT_EQ(Label("Pots/0/Count"), "7");
}

TEST_F(Greenhouse, EachStepWaitsForTheOneBeforeIt) {
  // The can is filled before it can water, the sprinkler needs the tap opened,
  // and the magnifying glass lies in the closed drawer.
  struct Case {
    int door;
    const char* second;
    const char* first;
  };
  const std::vector<Case> cases = {{49, "Garden/CanFull", "Garden/Tap"},
                                   {50, "Beds/Head", "Tap"},
                                   {51, "Cabinet/Magnifier", "Cabinet/Drawer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.door);
    OpenDoor(c.door);
    EXPECT_NE(Try("tap " + door_ + c.second), 0);
    Tap(c.first);
    Wait(1.0);
    Tap(c.second);
  }
}

TEST_F(Greenhouse, TheSprinklerSwingsPastTheLastTrayAndBackOverThemAll) {
  OpenDoor(50);
  Tap("Tap");
  Wait(0.5);
  // From 150 degrees it swings down over trays 1-4, on to 25 (none), then back.
  const std::vector<int> watered = {1, 2, 3, 4, 0, 4, 3, 2, 1, 0, 1};
  for (std::size_t k = 0; k < watered.size(); ++k) {
    Tap("Beds/Head");
    for (int t = 1; t <= 4; ++t) {
      const std::string tray = "Beds/Tray" + std::to_string(t);
      EXPECT_EQ(Shown(tray + "/Cover"), t != watered[k]) << "swing " << k << ", tray " << t;
      EXPECT_FLOAT_EQ(At(tray).localScale().x, t == watered[k] ? 3.0f : 1.0f) << "swing " << k;
    }
  }
}

TEST_F(Greenhouse, TheLensAndThePacketsGoBackWhenAskedAndComeOutAgain) {
  OpenDoor(51);
  Tap("Cabinet/Drawer");
  Wait(0.6);
  for (bool in : {true, false, true}) {
    Tap(in ? "Cabinet/Magnifier" : "Zoom/View");
    Wait(0.6);
    EXPECT_EQ(Shown("Zoom/View"), in);
  }
  OpenDoor(54);
  for (int round = 0; round < 2; ++round) {
    Tap("Tin");
    Wait(0.6);
    EXPECT_TRUE(Shown("Packets/A"));
    EXPECT_TRUE(Shown("Close"));
    Tap("Close");
    Wait(0.6);
    EXPECT_FALSE(Shown("Packets/A"));
    EXPECT_FALSE(Shown("Close"));
  }
}

TEST_F(Greenhouse, AnyLabelTurnsOnItsOwnAndStaysTurned) {
  OpenDoor(52);
  Tap("Label3");
  Wait(0.4);
  EXPECT_TRUE(Shown("Label3/Front"));
  EXPECT_FALSE(Shown("Label3/Back"));
  EXPECT_EQ(Label("Label3/Front/Digit"), "9");
  for (const char* other : {"Label1", "Label2", "Label4"})
    EXPECT_FALSE(Shown(std::string(other) + "/Front"));
  Tap("Label3");
  Wait(0.4);
  EXPECT_TRUE(Shown("Label3/Front"));
}

}  // namespace
}  // namespace zv
