#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/doors/115/level_115.hpp"
#include "assets/doors/120/level_120.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "tests/support/door_panel.hpp"

// The cabin's helm orders, signal flags and marquetry panel on their real
// panels, played through taps on the virtual clock.
namespace zv {
namespace {

class CabinDoors : public test::DoorPanel {
 protected:
  void Helm(const std::vector<int>& turns) {
    for (int n : turns) Tap("Helm/" + std::to_string(n));
  }
};

TEST_F(CabinDoors, AWrongTurnClearsTheRowWithoutStartingTheNextAttempt) {
  OpenDoor(115);
  Helm({1, 0, 0});  // the third turn is wrong and does not count as a first one
  EXPECT_EQ(Get<Level115>().counter, 0);
  Helm({0});  // the row starts with starboard, so port is wrong again
  EXPECT_EQ(Get<Level115>().counter, 0);
  Helm({1, 0, 1, 0});
  EXPECT_EQ(Get<Level115>().numberCounter, 1);
  EXPECT_EQ(Clip("Porthole/Boards/1"), "PlankFall");
  EXPECT_EQ(Clip("Porthole/Boards/2"), "");  // still battened
  EXPECT_FALSE(Shown("Porthole/View"));
}

TEST_F(CabinDoors, EachRowDropsItsBoardAndOnlyTheFourthShowsTheBuoy) {
  OpenDoor(115);
  const std::vector<std::vector<int>> rows{
      {1, 0, 1, 0}, {1, 1, 1, 0}, {0, 1, 0}, {1, 1, 0, 0, 1, 0}};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_FALSE(Shown("Porthole/View")) << "before row " << k + 1;
    Helm(rows[k]);
    EXPECT_EQ(Clip("Porthole/Boards/" + std::to_string(k + 1)), "PlankFall");
  }
  EXPECT_TRUE(Shown("Porthole/View"));
  EXPECT_EQ(Get<Level115>().numberCounter, 4);
  // Once done, a tap only flashes its arrow, for a fifth of a second (the
  // earlier taps' flashes are over by then).
  Wait(0.3);
  Tap("Helm/0");
  EXPECT_EQ(Get<Level115>().counter, 0);
  EXPECT_TRUE(Shown("Helm/0/Flash"));
  Wait(0.1);
  EXPECT_TRUE(Shown("Helm/0/Flash"));
  Wait(0.15);
  EXPECT_FALSE(Shown("Helm/0/Flash"));
}

TEST_F(CabinDoors, FlagsCycleSkippingTheFurledStartAndLockOnlyInTheInitialsOrder) {
  OpenDoor(116);
  Tap("Flags/0");
  EXPECT_EQ(Picture("Flags/0"), "116_0");  // furled leads to the first flag
  Tap("Flags/0", 5);
  EXPECT_EQ(Picture("Flags/0"), "116_0");  // the last flag wraps, never back to furled
  // N then P, the initials the wrong way round, leaves the flags free.
  Tap("Flags/0");
  Tap("Flags/1", 5);
  EXPECT_EQ(Picture("Flags/1"), "116_4");
  EXPECT_FALSE(Shown("Plate"));
  Tap("Flags/0", 3);
  Tap("Flags/1", 2);
  EXPECT_EQ(Picture("Flags/0"), "116_4");
  EXPECT_EQ(Picture("Flags/1"), "116_1");
  EXPECT_TRUE(Shown("Plate"));
  EXPECT_FALSE(Tappable("Flags/0"));
  EXPECT_FALSE(Tappable("Flags/1"));
}

TEST_F(CabinDoors, AFarSquareSwapsWithTheBareOneAndAlikeSquaresMayTrade) {
  OpenDoor(120);
  // The bare square starts in the top left corner; the shell lies far from it.
  const Vec3 bare = At("Marquetry/Board/7").position();
  const Vec3 shell = At("Marquetry/Board/10").position();
  Tap("Marquetry/Board/10");
  EXPECT_EQ(At("Marquetry/Board/7").position(), shell);
  EXPECT_EQ(At("Marquetry/Board/10").position(), bare);
  EXPECT_EQ(kit::NumberOf(Get<Level120>().pieces[0]), 10);
}

TEST_F(CabinDoors, TheBoardCountsAsSolvedOnlyWithEveryCellNearItsTarget) {
  struct Case {
    std::vector<int> cells;
    bool solved;
  };
  const std::vector<Case> cases{
      {{0, 50, 100, 101, 4, 200, 201, 7, 1, 10}, true},
      {{1, 50, 101, 100, 4, 201, 200, 7, 0, 10}, true},   // alike squares traded
      {{0, 50, 100, 101, 4, 200, 201, 10, 1, 7}, false},  // the bare square away from its cell
      {{0, 50, 100, 101, 200, 4, 201, 7, 1, 10}, false},
  };
  OpenDoor(120);
  Level120& board = Get<Level120>();
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.cells.size(); ++i)
      board.pieces[i] = &At("Marquetry/Board/" + std::to_string(c.cells[i]));
    EXPECT_EQ(board.Solved(), c.solved) << ::testing::PrintToString(c.cells);
  }
}

TEST_F(CabinDoors, TheFinishedPanelFallsOffTheCode) {
  OpenDoor(120);
  for (int n : {0, 101, 4, 100, 1, 200, 50, 200, 10, 201})
    Tap("Marquetry/Board/" + std::to_string(n));
  EXPECT_EQ(Clip("Marquetry"), "");  // one square short: still hanging
  Tap("Marquetry/Board/10");
  EXPECT_EQ(Clip("Marquetry"), "FrameFall");
  Wait(1.2);
  EXPECT_FALSE(Visible("Marquetry/Board"));
  EXPECT_TRUE(Visible("Marquetry/Recess/Code"));
}

}  // namespace
}  // namespace zv
