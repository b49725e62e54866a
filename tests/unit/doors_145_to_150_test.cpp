/*
 * Plays castle doors on their panels: each test opens one door, sends taps to controls by path,
 * then compares what is shown, which clip an object has and what the level object has counted. A
 * panel keeps its state for the whole test, so later taps build on earlier ones and the order of
 * the blocks matters. Doors 145 and 147 share one parameterised test, since both ask for several
 * tap sequences in a row; the other doors have a test each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/145/level_145.hpp"
#include "assets/doors/146/level_146.hpp"
#include "assets/doors/147/level_147.hpp"
#include "assets/doors/149/level_149.hpp"
#include "assets/doors/150/level_150.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/door_panel.hpp"

// The castle hall's shields, mason's columns, bell ropes, stained glass, feast
// table and moon stones on their real panels, played through taps on the
// virtual clock.
namespace zv {
namespace {

class CastleDoors : public test::DoorPanel {
 protected:
  // Taps once per list entry, in list order, so a repeated number is a repeated tap. The number is
  // appended directly, so the group must end in a slash: "Ropes/" and 2 give "Ropes/2".
  void TapAll(const std::string& group, const std::vector<int>& controls) {
    for (int n : controls) Tap(group + std::to_string(n));
  }
};

struct StageDoor {
  int door;
  std::string controls;  // the group of the tapped controls
  std::string planks;
  std::string plate;
  // The first stage needs at least four taps, because the test reads first[0] to first[3]. Later
  // stages may be shorter, like the three-tap ones of door 145.
  std::vector<std::vector<int>> stages;
};

// GoogleTest finds this overload by argument-dependent lookup and prints "door 145" for a failing
// parameter instead of its raw bytes.
void PrintTo(const StageDoor& d, std::ostream* os) {
  *os << "door " << d.door;
}

class StageSequences : public CastleDoors, public ::testing::WithParamInterface<StageDoor> {};

TEST_P(StageSequences, AWrongTapIsNotTheStartOfANewTryAndEachStageDropsItsPlank) {
  const StageDoor& d = GetParam();
  OpenDoor(d.door);
  const std::vector<int>& first = d.stages[0];
  // Right, right, then a wrong tap that happens to be the stage's first control:
  // the try is spoilt and that tap does not begin the next one.
  TapAll(d.controls, {first[0], first[1]});
  // The spoiling tap must differ from the right third tap. Door 145 starts 1, 3, 3, so 1 is wrong
  // there; if the third tap equalled the first, the next control modulo 4 would be used.
  const int wrong = first[2] == first[0] ? (first[0] + 1) % 4 : first[0];
  TapAll(d.controls, {wrong});
  // If the wrong tap had opened a new try, door 145 would now have seen 1, 3, 3, 0 and plank 0
  // would fall.
  TapAll(d.controls, {first[1], first[2], first[3]});
  EXPECT_EQ(Clip(d.planks + "0"), "");
  for (std::size_t k = 0; k < d.stages.size(); ++k) {
    TapAll(d.controls, d.stages[k]);
    EXPECT_EQ(Clip(d.planks + std::to_string(k)), "PlankFall") << "stage " << k + 1;
    if (k + 1 < d.stages.size()) {
      EXPECT_EQ(Clip(d.planks + std::to_string(k + 1)), "") << "stage " << k + 1;
      EXPECT_FALSE(Shown(d.plate));
    }
  }
  EXPECT_TRUE(Shown(d.plate));
  // Once done, taps change nothing.
  TapAll(d.controls, d.stages[0]);
  // Both doors have four stages, so the counter must still read 4 after the first stage is
  // replayed. Get needs the level's type at compile time, hence the choice by door number.
  EXPECT_EQ(d.door == 145 ? Get<Level145>().numberCounter : Get<Level147>().numberCounter, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Castle, StageSequences,
    ::testing::Values(StageDoor{145,
                                "Shields/",
                                "Niche/Planks/",
                                "Niche/Plate",
                                {{1, 3, 3, 0}, {0, 2, 1}, {2, 1, 0, 2}, {1, 2, 2}}},
                      StageDoor{147,
                                "Ropes/",
                                "Hatch/Planks/",
                                "Hatch/Plate",
                                {{2, 2, 1, 0}, {3, 2, 1, 1}, {2, 3, 0, 0}, {3, 3, 0, 1}}}));

TEST_F(CastleDoors, AColumnRunsOneToSixAndBackToEmptyAndTheRightFourDropThePlank) {
  OpenDoor(146);
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) {
    Tap("Columns/0");
    seen.push_back(Get<Level146>().tappedOrder[0]);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
  EXPECT_FLOAT_EQ(Get<Slider>("Columns/0/Gauge").value, 0.0f);
  // Column 0 is back at 0 after its seven taps, so six more bring it to 6. The order that opens
  // the plate is 6, 3, 3, 4.
  Tap("Columns/0", 6);
  Tap("Columns/1", 3);
  Tap("Columns/2", 3);
  EXPECT_FALSE(Shown("Plate/Code"));
  Tap("Columns/3", 4);
  EXPECT_EQ(Clip("Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Plate/Code"));
}

TEST_F(CastleDoors, FourTurnsBringAPaneBackAndOnlyTheWholeWindowLightsTheCode) {
  OpenDoor(148);
  const float start = At("Panes/1").localRotation();
  // The four turns cancel out, so the two taps pane 1 gets further down still count from its
  // starting angle.
  Tap("Panes/1", 4);
  EXPECT_FLOAT_EQ(At("Panes/1").localRotation(), start);
  // Panes 0 to 4 put right, pane 5 one turn short: nothing shows.
  Tap("Panes/0");
  Tap("Panes/1", 2);
  Tap("Panes/2");
  Tap("Panes/3", 2);
  Tap("Panes/4", 3);
  Tap("Panes/5", 2);
  EXPECT_FALSE(Shown("Left"));
  Tap("Panes/5");
  EXPECT_TRUE(Shown("Left"));
  EXPECT_TRUE(Shown("Right"));
}

TEST_F(CastleDoors, GuestsTakeTheFirstEmptyChairAndAChairSendsItsGuestBack) {
  OpenDoor(149);
  Tap("Chairs/8");  // an empty chair: ignored
  TapAll("Guests/", {1, 5, 0, 4, 3, 2});
  // Guests fill slots 0 to 5 in the order they are tapped, so the seating reads the same as the
  // tap list.
  EXPECT_EQ(Get<Level149>().positionRecorder, (Level149::Seating{1, 5, 0, 4, 3, 2}));
  EXPECT_EQ(Clip("Chest/Plank"), "PlankFall");
  EXPECT_TRUE(Shown("Chest/Code"));
  EXPECT_FALSE(Tappable("Guests/0"));
  Tap("Chairs/8");  // slot 2 holds guest 0
  EXPECT_TRUE(Tappable("Guests/0"));
  EXPECT_EQ(At("Guests/0/Token").position().x, At("Guests/0").position().x);
  // Slot 2 is the only empty one now, so guest 0 must land on chair 8 again. The counter then
  // reads 2, not the six guests seated.
  TapAll("Guests/", {0});
  EXPECT_EQ(Get<Level149>().counter, 2);
  EXPECT_EQ(At("Guests/0/Token").position().x, At("Chairs/8").position().x);
}

TEST_F(CastleDoors, MoonStonesStepThroughTheirPhasesAndFourFullOnesOpenTheLidHalfASecondLater) {
  OpenDoor(150);
  Tap("Torch/Off");
  EXPECT_TRUE(Shown("Light"));
  EXPECT_TRUE(Shown("Torch/On"));
  Tap("Torch/On");
  EXPECT_FALSE(Shown("Light"));
  EXPECT_TRUE(Shown("Torch/Off"));
  Tap("Stones/0");
  EXPECT_TRUE(Shown("Stones/0/Phase0"));
  Tap("Stones/0", 3);
  EXPECT_FALSE(Shown("Stones/0/Phase2"));
  EXPECT_TRUE(Shown("Stones/0/Phase3"));
  Tap("Stones/0");  // past full: no phase at all
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Shown("Stones/0/Phase" + std::to_string(k)));
  EXPECT_EQ(Get<Level150>().count[0], 0);
  // Stone 0 was brought round to 0 above, so it needs the same four taps as the untouched stones.
  for (int i = 0; i < 4; ++i) Tap("Stones/" + std::to_string(i), 4);
  // The two waits bracket the delay: the lid is still there at 0.4 seconds and gone at 0.6.
  Wait(0.4);
  EXPECT_TRUE(Shown("Niche/Lid"));
  Wait(0.2);
  EXPECT_FALSE(Shown("Niche/Lid"));
  EXPECT_TRUE(Shown("Niche/Code"));
}

}  // namespace
}  // namespace zv
