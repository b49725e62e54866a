#include <gtest/gtest.h>

#include <string>

#include "assets/doors/125/level_125.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/door_panel.hpp"

// The train carriage's punched ticket, crooked photographs, berth lamps and
// locker keys on their real panels, played through taps on the virtual clock.
namespace zv {
namespace {

class TrainDoors : public test::DoorPanel {};

TEST_F(TrainDoors, TheTicketShowsItsHolesOnlyOnceThePunchHasClippedIt) {
  OpenDoor(121);
  Tap("Props/Ticket/Tap");
  Wait(0.5);
  EXPECT_TRUE(Visible("Props/View/Card"));
  EXPECT_FALSE(Visible("Props/View/Card/Holes"));
  Tap("Props/View/Card");
  Wait(0.5);
  EXPECT_FALSE(Shown("Props/View/Card"));
  Tap("Props/Punch");
  Wait(1.6);
  EXPECT_TRUE(Visible("Props/Ticket/Holes"));
  Tap("Props/Ticket/Tap");
  Wait(0.5);
  EXPECT_TRUE(Visible("Props/View/Card/Holes"));
}

// Both photograph and key rows: a full turn of four taps brings a tile back,
// a row with one tile wrong reveals nothing, and the right row reveals.
struct TileDoor {
  int door;
  std::string row;       // the tiles' parent
  std::string hidden;    // what success shows
  std::string covering;  // what success hides ("" for none)
  int tapsToSolve[4];    // from the start angles
};

class TrainTiles : public test::DoorPanel, public ::testing::WithParamInterface<TileDoor> {};

TEST_P(TrainTiles, AFullTurnReturnsATileAndOnlyTheWholeRowReveals) {
  const TileDoor& d = GetParam();
  OpenDoor(d.door);
  const std::string first = d.row + "/0";
  const float start = At(first).rotation();
  Tap(first, 4);
  EXPECT_FLOAT_EQ(At(first).rotation(), start);
  // The last tile one quarter past its mark, then the others right: nothing yet.
  Tap(d.row + "/3", d.tapsToSolve[3] + 1);
  for (int k = 0; k < 3; ++k) Tap(d.row + "/" + std::to_string(k), d.tapsToSolve[k]);
  EXPECT_FALSE(Shown(d.hidden));
  Tap(d.row + "/3", 3);
  EXPECT_TRUE(Shown(d.hidden));
  if (!d.covering.empty()) {
    EXPECT_FALSE(Shown(d.covering));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, TrainTiles,
                         ::testing::Values(TileDoor{122, "Photos", "Photos/Code", "", {1, 3, 1, 2}},
                                           TileDoor{126, "Keys", "Tag", "Bar", {1, 1, 1, 2}}));

TEST_F(TrainDoors, AKeyOffTheQuarterTurnsNeverMatches) {
  OpenDoor(126);
  Tap("Keys/0");
  Tap("Keys/1");
  Tap("Keys/2");
  At("Keys/3").SetLocalRotation(271.0f);
  for (int k = 0; k < 8; ++k) Tap("Keys/3");
  EXPECT_FALSE(Shown("Tag"));
  EXPECT_TRUE(Shown("Bar"));
}

TEST_F(TrainDoors, LampPressesCountTogetherAndEveryThirdSwitchesTheLastLamp) {
  OpenDoor(125);
  struct Press {
    int lamp;
    bool lit[4];  // the lights after this press
  };
  const Press presses[] = {
      {0, {false, false, false, false}}, {1, {false, false, false, false}},
      {2, {false, false, true, false}},  // the third press catches on lamp 2
      {3, {false, false, true, false}},  {3, {false, false, true, false}},
      {2, {false, false, false, false}},  // and the sixth switches lamp 2 off again
      {0, {false, false, false, false}}, {0, {false, false, false, false}},
      {0, {true, false, false, false}},
  };
  int i = 0;
  for (const Press& p : presses) {
    Tap("Lamps/" + std::to_string(p.lamp) + "/Switch");
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Shown("Lamps/" + std::to_string(k) + "/Light"), p.lit[k])
          << "press " << i << ", lamp " << k;
    ++i;
  }
  EXPECT_EQ(Get<Level125>().count, 0);
}

}  // namespace
}  // namespace zv
