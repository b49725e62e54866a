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
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

// The museum's doors with rules of their own, on their real panels, played on
// the virtual clock.
namespace zv {
namespace {

class MuseumDoors : public ::testing::Test {
 protected:
  void OpenDoor(int n) {
    door_ = "Canvas/Panels/Level" + std::to_string(n) + "/";
    if (!registered_) test::RegisterAllComponents(registry_);
    registered_ = true;
    engine_.reset();
    engine_ = test::StartAtDoor(registry_, dir_.path(), n);
    panel_ = engine_->Find(door_.substr(0, door_.size() - 1));
  }
  void Tap(const std::string& path) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, "tap " + door_ + path, out), 0) << out.str();
  }
  GameObject& At(const std::string& path) const {
    GameObject* obj = panel_ ? panel_->Find(path) : nullptr;
    if (!obj) throw std::runtime_error("no object " + door_ + path);
    return *obj;
  }
  Vec3 Pos(const std::string& path) const { return At(path).position(); }

  test::TempDir dir_;
  std::string door_;
  ComponentRegistry registry_;
  bool registered_ = false;
  std::unique_ptr<Engine> engine_;
  GameObject* panel_ = nullptr;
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

}  // namespace
}  // namespace zv
