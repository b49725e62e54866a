#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/doors/074/level_74.hpp"
#include "assets/doors/076/level_76.hpp"
#include "assets/doors/077/level_77.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scrollbar.hpp"
#include "tests/support/door_panel.hpp"

// The scripted cellar doors on their real panels, played through taps and drags
// on the virtual clock.
namespace zv {
namespace {

class CellarDoors : public test::DoorPanel {
 protected:
  // The rack, cell by cell, as the numbers of what stands there.
  std::vector<int> Rack() const {
    std::vector<int> cells;
    for (const auto& p : Get<Level74>("Rack").pieces) cells.push_back(std::stoi(p->name()));
    return cells;
  }
};

TEST_F(CellarDoors, ABottleMovesOnlyIntoTheFirstEmptyCellOfItsOwnRow) {
  OpenDoor(74);
  ASSERT_EQ(Rack(), (std::vector<int>{3, 6, 100, 1, 8, 5, 2, 7, 200, 4}));
  const Vec3 cell2 = At("Rack/Tiles/100").position();
  Tap("Rack/Tiles/8");
  EXPECT_EQ(Rack(), (std::vector<int>{3, 6, 8, 1, 100, 5, 2, 7, 200, 4}));
  EXPECT_EQ(At("Rack/Tiles/8").position().x, cell2.x);
  // The turntable is the only way between the rows: the empty cell goes down.
  const Vec3 top = At("Rack/Tiles/100").position();
  const Vec3 bottom = At("Rack/Tiles/4").position();
  Tap("Rack/Turn");
  EXPECT_EQ(Rack(), (std::vector<int>{3, 6, 8, 1, 4, 5, 2, 7, 200, 100}));
  EXPECT_EQ(At("Rack/Tiles/4").position().y, top.y);
  EXPECT_EQ(At("Rack/Tiles/100").position().y, bottom.y);
  // A full row has nowhere to go; a row with two empty cells fills the first.
  Tap("Rack/Tiles/3");
  EXPECT_EQ(Rack(), (std::vector<int>{3, 6, 8, 1, 4, 5, 2, 7, 200, 100}));
  Tap("Rack/Tiles/5");
  EXPECT_EQ(Rack(), (std::vector<int>{3, 6, 8, 1, 4, 200, 2, 7, 5, 100}));
}

TEST_F(CellarDoors, EachRowIsTakenOutOnceItsFirstFourCellsAreSorted) {
  OpenDoor(74);
  const std::vector<std::string> moves = {"3", "1", "Turn", "4", "6", "8", "2", "Turn", "2", "6"};
  for (std::size_t i = 0; i < moves.size(); ++i) {
    Tap(moves[i] == "Turn" ? "Rack/Turn" : "Rack/Tiles/" + moves[i]);
    // The bottom row is sorted only by the last move, the top row one move before.
    const bool top = i + 2 >= moves.size();
    EXPECT_EQ(Shown("Rack/Tiles/1"), !top) << "after move " << i + 1;
    EXPECT_EQ(Shown("Rack/Tiles/5"), i + 1 < moves.size()) << "after move " << i + 1;
  }
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Shown("Rack/Tiles/" + std::to_string(n))) << n;
  EXPECT_TRUE(Shown("Rack/Tiles/100"));
  EXPECT_TRUE(Shown("Rack/Tiles/200"));
  // The turntable still turns, with only the empty cells left to trade.
  Tap("Rack/Turn");
  EXPECT_EQ(Rack()[4] + Rack()[9], 300);
}

// Counts the runs each car starts, frame by frame, for `seconds`.
std::array<int, Level76::kCars> CountRuns(Engine& engine, Level76& script, double seconds) {
  std::array<int, Level76::kCars> runs{};
  std::array<float, Level76::kCars> last{};
  std::array<std::string, Level76::kCars> state{};
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    engine.Step(1.0 / 60);
    for (std::size_t k = 0; k < runs.size(); ++k) {
      const Animator& car = *script.cars[k];
      const std::string now = car.currentStateName();
      const float t = car.normalizedTime();
      // A run starts when a car leaves "Idle" or restarts the state it is in.
      if (now != "Idle" && (now != state[k] || t < last[k])) ++runs[k];
      state[k] = now;
      last[k] = t;
    }
  }
  return runs;
}

TEST_F(CellarDoors, EachCarRunsItsTimesAndTheFlagComesBackForAnotherShow) {
  OpenDoor(76);
  auto& script = Get<Level76>("Track");
  const auto& flag = *At("Track/Start/Flag").GetComponent<Button>();
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE("show " + std::to_string(show + 1));
    Tap("Track/Start/Flag");
    EXPECT_FALSE(flag.interactable);
    EXPECT_TRUE(Shown("Track/Start/Running"));
    EXPECT_NE(Try("tap " + door_ + "Track/Start/Flag"), 0)
        << "the flag takes no tap while the cars run";
    // The longest car makes 5 runs of at most 6 s each.
    const auto runs = CountRuns(*engine_, script, 31);
    for (std::size_t k = 0; k < runs.size(); ++k)
      EXPECT_EQ(runs[k], script.carsTimes[k]) << "car " << k;
    EXPECT_TRUE(flag.interactable);
    EXPECT_FALSE(Shown("Track/Start/Running"));
    EXPECT_EQ(script.count, Level76::kCars);
  }
}

TEST_F(CellarDoors, ACarShowCutShortByHidingThePanelGivesTheFlagBack) {
  OpenDoor(76);
  Tap("Track/Start/Flag");
  Run("wait 4");
  At("").SetActive(false);
  Run("wait 40");
  At("").SetActive(true);
  EXPECT_TRUE(At("Track/Start/Flag").GetComponent<Button>()->interactable);
  EXPECT_FALSE(Shown("Track/Start/Running"));
  Run("wait 1");
  Tap("Track/Start/Flag");
  const auto runs = CountRuns(*engine_, Get<Level76>("Track"), 31);
  EXPECT_EQ(runs[2], 5);
  EXPECT_TRUE(At("Track/Start/Flag").GetComponent<Button>()->interactable);
}

TEST_F(CellarDoors, TheBoardShowsItsCodeOnlyWithAllSixMarkersAtTheirAnswers) {
  OpenDoor(77);
  auto& script = Get<Level77>("Board");
  struct Move {
    int marker;
    int dy;  // from the middle of the slot: 0 leaves it at the half
    float value;
    int matching;
  };
  // Markers 2 and 3 start at their answers; a marker moved off and back counts again.
  const std::vector<Move> moves = {{0, 1, 0.5f, 3}, {1, -300, 0, 4}, {1, 300, 1, 3},
                                   {1, -300, 0, 4}, {2, 300, 1, 3},  {2, 1, 0.5f, 4},
                                   {4, 300, 1, 5}};
  for (const Move& m : moves) {
    SCOPED_TRACE("marker " + std::to_string(m.marker) + " by " + std::to_string(m.dy));
    Run("drag " + door_ + "Board/Markers/" + std::to_string(m.marker) + " 0 " +
        std::to_string(m.dy));
    EXPECT_EQ(script.values[static_cast<std::size_t>(m.marker)], m.value);
    EXPECT_EQ(script.count, m.matching);
    EXPECT_FALSE(Shown("Board/Markers/Code"));
  }
  Run("drag " + door_ + "Board/Markers/5 0 1");
  EXPECT_EQ(script.count, Level77::kMarkers);
  EXPECT_TRUE(Shown("Board/Markers/Code"));
  for (int i = 0; i < Level77::kMarkers; ++i)
    EXPECT_FALSE(Shown("Board/Markers/" + std::to_string(i))) << i;
}

}  // namespace
}  // namespace zv
