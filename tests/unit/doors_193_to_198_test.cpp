#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/194/level_194.hpp"
#include "assets/doors/195/level_195.hpp"
#include "assets/doors/198/level_198.hpp"
#include "engine/core/game_object.hpp"
#include "levels/level_walkthrough.hpp"
#include "tests/support/door_panel.hpp"

// The theatre's toy stage, storm cues, scenery rails, magician's hat, stalls and
// opera boxes on their real panels, played on the virtual clock.
namespace zv {
namespace {

class TheatreDoors : public test::DoorPanel {
 protected:
  void TapAll(const std::string& group, const std::vector<int>& controls) {
    for (int n : controls) Tap(group + std::to_string(n));
  }
  std::vector<int> Rails() const {
    std::vector<int> numbers;
    for (const auto& piece : Get<Level195>().pieces) numbers.push_back(std::stoi(piece->name()));
    return numbers;
  }
};

TEST_F(TheatreDoors, TheCordLiftsTheActDropClearOfThePlayers) {
  OpenDoor(193);
  const float top = At("Stage/Scene").rect().sizeDelta.y / 2;
  const float half = At("Stage/Scene/ActDrop").rect().sizeDelta.y / 2;
  EXPECT_LE(At("Stage/Scene/ActDrop").anchoredPosition().y - half, -top)
      << "down, it covers the stage";
  Run("drag Canvas/Panels/Level193/Cord/Grip 0 -330 0.8\nwait 0.3");
  EXPECT_GT(At("Stage/Scene/ActDrop").anchoredPosition().y - half, top) << "up, it is out of sight";
}

TEST_F(TheatreDoors, AWrongMachineRestartsTheStormAndTheSixthCueEndsIt) {
  OpenDoor(194);
  TapAll("Effects/", {1, 0, 1});  // the third cue is rain: the storm starts over
  EXPECT_EQ(Get<Level194>().counter, 0);
  Tap("Effects/0");  // the wrong tap was not the first cue of a new try
  EXPECT_EQ(Get<Level194>().counter, 0);
  TapAll("Effects/", {1, 0, 0, 1, 1});
  EXPECT_FALSE(Shown("Backdrop/Storm"));
  Tap("Effects/0");
  EXPECT_TRUE(Shown("Backdrop/Storm"));
  TapAll("Effects/", {1, 1, 0});  // once played, the machines change nothing
  EXPECT_EQ(Get<Level194>().counter, 6);
  EXPECT_TRUE(Shown("Backdrop/Storm"));
}

TEST_F(TheatreDoors, PanelsMoveOnlyWithinTheirRailAndTheHooksSwapTheLastPlaces) {
  OpenDoor(195);
  const std::vector<int> start = Rails();
  ASSERT_EQ(start, (std::vector<int>{2, 6, 100, 1, 3, 5, 11, 8, 200, 4, 10, 300, 12, 7, 9}));
  Tap("Cloths/3");  // to the gap of its own rail, however far
  Tap("Hooks/1");   // the gap leaves the top rail for the middle one
  EXPECT_EQ(Rails(), (std::vector<int>{2, 6, 3, 1, 4, 5, 11, 8, 200, 100, 10, 300, 12, 7, 9}));
  const auto placeOf2 = At("Cloths/2").position();
  Tap("Cloths/2");  // a rail without a gap: nothing moves
  EXPECT_EQ(Rails()[0], 2);
  EXPECT_EQ(At("Cloths/2").position().x, placeOf2.x);
  // Hook 2 carries whatever stands last in the middle rail down and back.
  const auto middleLast = At("Cloths/100").position();
  const auto bottomLast = At("Cloths/9").position();
  Tap("Hooks/2");
  EXPECT_EQ(Rails()[14], 100);
  EXPECT_EQ(Rails()[9], 9);
  EXPECT_EQ(At("Cloths/100").position().y, bottomLast.y);
  EXPECT_EQ(At("Cloths/9").position().y, middleLast.y);
  Tap("Hooks/2");
  EXPECT_EQ(Rails()[9], 100);
  EXPECT_EQ(At("Cloths/100").position().y, middleLast.y);
}

TEST_F(TheatreDoors, EachRailLocksWhenWholeAndTheLastWholeRailShowsTheCode) {
  OpenDoor(195);
  const std::vector<std::string> steps = Get<LevelWalkthrough>().steps;
  ASSERT_GE(steps.size(), 2u);
  for (std::size_t i = 0; i + 2 < steps.size(); ++i) Run(steps[i]);
  EXPECT_EQ(Get<Level195>().result, 2);
  EXPECT_FALSE(Shown("CallBoard/Code"));
  Run(steps[steps.size() - 2]);
  EXPECT_EQ(Get<Level195>().result, 3);
  EXPECT_TRUE(Shown("CallBoard/Code"));
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(Tappable("Cloths/" + std::to_string(n))) << n;
  for (int last : {4, 9, 14}) EXPECT_TRUE(Level195::IsGap(Rails()[last])) << "cell " << last;
}

TEST_F(TheatreDoors, TheHatShowsItsRabbitAndDrawsOutTheSilks) {
  OpenDoor(196);
  EXPECT_FALSE(Shown("Hat/Rabbit"));
  Tap("Hat");
  EXPECT_TRUE(Shown("Hat/Rabbit"));
  EXPECT_EQ(Clip("Silks"), "Open");
  Wait(1);
  EXPECT_TRUE(Visible("Silks/Chain/Stars/Tag/Figure"));
}

TEST_F(TheatreDoors, AWrongSeatClearsTheMarksAndTheFourthSeatShowsTheCards) {
  OpenDoor(197);
  Run("tap Canvas/Panels/Level197/Kiosk/Shutter\nwait 0.6");
  TapAll("Seats/", {1, 2});
  EXPECT_TRUE(Shown("Seats/2/Mark"));
  Tap("Seats/9");
  EXPECT_FALSE(Shown("Seats/1/Mark"));
  EXPECT_FALSE(Shown("Seats/2/Mark"));
  TapAll("Seats/", {1, 2, 3, 4});
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(Shown("Seats/" + std::to_string(n) + "/Card")) << n;
    EXPECT_FALSE(Shown("Seats/" + std::to_string(n) + "/Mark")) << n;
  }
}

TEST_F(TheatreDoors, AWrongBoxClosesTheCurtainsButSparesOneOpenedRightSince) {
  OpenDoor(198);
  Tap("Boxes/3");
  EXPECT_EQ(Clip("Boxes/3"), "LidOpen");
  Tap("Boxes/2");  // out of turn: every curtain closes half a second later
  EXPECT_EQ(Get<Level198>().buttonCounter, 0);
  Wait(0.2);
  Tap("Boxes/3");  // the first box of the new try, before the curtains fall
  Wait(0.5);
  EXPECT_EQ(Clip("Boxes/3"), "LidOpen");
  EXPECT_EQ(Get<Level198>().buttonCounter, 1);
  TapAll("Boxes/", {4, 1});
  Tap("Boxes/4");  // wrong again: this time box 3 closes too
  Wait(0.6);
  for (int n : {1, 3, 4}) EXPECT_NE(Clip("Boxes/" + std::to_string(n)), "LidOpen") << n;
}

TEST_F(TheatreDoors, TheProgrammeFallsAMomentAfterTheLastBox) {
  OpenDoor(198);
  TapAll("Boxes/", {3, 4, 1, 2});
  Wait(0.2);
  EXPECT_FALSE(Shown("Programme/Folded"));
  Wait(0.15);
  EXPECT_TRUE(Shown("Programme/Folded"));
  Tap("Boxes/3");  // the order is complete: the boxes stay as they are
  EXPECT_EQ(Get<Level198>().buttonCounter, 4);
  EXPECT_EQ(Clip("Boxes/3"), "LidOpen");
  Tap("Programme/Folded");
  EXPECT_EQ(Clip("Programme"), "Open");
}

}  // namespace
}  // namespace zv
