#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/doors/098/level_98.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "tests/support/door_panel.hpp"

// The museum's doors with rules or steps of their own, on their real panels,
// played on the virtual clock.
namespace zv {
namespace {

class MuseumDoors : public test::DoorPanel {
 protected:
  Vec3 Pos(const std::string& path) const { return At(path).position(); }
};

std::string Strip(int child) {
  return "Frieze/Strips/Strip" + std::to_string(child + 1);
}

TEST_F(MuseumDoors, ATappedStripSwapsWithTheStripsInARoundOfSevenStartingWithTheFirst) {
  OpenDoor(98);
  auto* script = At("Frieze").GetComponent<Level98>();
  // One strip tapped eight times meets the first to the seventh strip and
  // then the first again; on its own turn it meets itself and stays put.
  const int tapped = 4;
  for (int turn = 0; turn < 8; ++turn) {
    const int partner = turn % 7;
    const float mine = Pos(Strip(tapped)).x;
    const float theirs = Pos(Strip(partner)).x;
    Tap(Strip(tapped));
    ASSERT_TRUE(script->blankPos);
    EXPECT_EQ(script->blankPos->name(), "Strip" + std::to_string(partner + 1)) << turn;
    EXPECT_EQ(script->position, (turn + 1) % 7) << turn;
    EXPECT_EQ(Pos(Strip(tapped)).x, theirs) << turn;
    EXPECT_EQ(Pos(Strip(partner)).x, mine) << turn;
  }
}

TEST_F(MuseumDoors, OneTapOnEachPlaceFromLeftToRightLaysTheFriezeInOrder) {
  OpenDoor(98);
  for (int place = 0; place < 7; ++place) {
    // Whichever strip now lies in this place, counted from the left.
    std::vector<std::pair<float, int>> byX;
    for (int child = 0; child < 7; ++child) byX.push_back({Pos(Strip(child)).x, child});
    std::sort(byX.begin(), byX.end());
    Tap(Strip(byX[static_cast<std::size_t>(place)].second));
  }
  for (int child = 1; child < 7; ++child)
    EXPECT_LT(Pos(Strip(child - 1)).x, Pos(Strip(child)).x) << child;
}

TEST_F(MuseumDoors, ASquareOfThePaintingSwapsWithTheBareCanvasWhereverTheyHang) {
  OpenDoor(99);
  const std::string bare = "Painting/Squares/Bare";
  // Neighbours and far corners alike; a second tap on the same square puts
  // both back.
  for (int k : {1, 8, 4, 6}) {
    const std::string square = "Painting/Squares/Piece" + std::to_string(k);
    const Vec3 was = Pos(square);
    const Vec3 gap = Pos(bare);
    Tap(square);
    EXPECT_EQ(Pos(square).x, gap.x) << k;
    EXPECT_EQ(Pos(square).y, gap.y) << k;
    EXPECT_EQ(Pos(bare).x, was.x) << k;
    EXPECT_EQ(Pos(bare).y, was.y) << k;
  }
  const std::string square = "Painting/Squares/Piece3";
  const Vec3 was = Pos(square);
  Tap(square);
  Tap(square);
  EXPECT_EQ(Pos(square).x, was.x);
  EXPECT_EQ(Pos(square).y, was.y);
}

// The vase is out of reach behind its rope: only once the rope is unhooked
// does a tap on it open the close view of its frieze.
TEST_F(MuseumDoors, TheVaseOpensOnlyOnceTheRopeIsUnhooked) {
  OpenDoor(101);
  EXPECT_NE(Try("tap " + door_ + "Exhibit/Look"), 0) << "the vase answered through the rope";
  Run("wait 0.5");
  EXPECT_FALSE(Shown("View/Card"));
  Tap("Exhibit/Rope/Tap");
  Wait(0.8);
  Tap("Exhibit/Look");
  Wait(0.5);
  EXPECT_TRUE(Shown("View/Card"));
}

// The audio guide's show calls its four stops in turn; a tap during the show
// changes nothing, and once it is over the player may hear it again.
TEST_F(MuseumDoors, TheGuideCallsItsStopsAndCanBeHeardAgain) {
  OpenDoor(100);
  Tap("Guide/Play");
  Wait(0.8);
  EXPECT_TRUE(Shown("Guide/Screen/S1"));
  EXPECT_NE(Try("tap " + door_ + "Guide/Play"), 0) << "play answered during the show";
  Wait(4.4);
  EXPECT_TRUE(Shown("Guide/Screen/S4"));
  Wait(3);
  Tap("Guide/Play");
  Wait(0.8);
  EXPECT_TRUE(Shown("Guide/Screen/S1"));
}

}  // namespace
}  // namespace zv
