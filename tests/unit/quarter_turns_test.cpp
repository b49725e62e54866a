/*
 * Turns objects through long runs of 90 and 25 degree steps and demands exact float equality with
 * NormalizeDegrees. Each new angle is built from the one read back, so any rounding error would
 * pile up and show.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace zv {
namespace {

// Puzzles compare angles with ==, so turns in whole steps must never drift.
TEST(QuarterTurns, ManyQuarterTurnsEitherWayReadBackExactly) {
  for (const float step : {90.0f, -90.0f}) {
    for (const float start : {0.0f, 90.0f, 180.0f, 270.0f}) {
      GameObject tile("Tile");
      tile.SetLocalRotation(start);
      for (int turn = 1; turn <= 1000; ++turn) {
        tile.SetLocalRotation(tile.localRotation() + step);
        // Four steps make a full circle, so the expected angle never needs more than three: start
        // 90, step -90, turn 3 gives -180, read back as 180.
        const float want = NormalizeDegrees(start + step * static_cast<float>(turn % 4));
        ASSERT_EQ(tile.localRotation(), want) << "start " << start << " turn " << turn;
      }
      EXPECT_EQ(tile.localRotation(), start);
    }
  }
}

TEST(QuarterTurns, AnglesAreInZeroTo360AndNearlyQuarterTurnsSnap) {
  const struct {
    float in, out;
  } cases[] = {{360, 0},       {-90, 270}, {450, 90},  {-720, 0},  {359.9999f, 0}, {89.9999f, 90},
               {-0.00001f, 0}, {25, 25},   {-25, 335}, {150, 150}, {720 + 75, 75}, {0.5f, 0.5f}};
  for (const auto& c : cases) EXPECT_EQ(NormalizeDegrees(c.in), c.out) << c.in;
}

TEST(QuarterTurns, TwentyFiveDegreeSwingsLandOnWholeDegrees) {
  GameObject scope("Telescope");
  scope.SetLocalRotation(50);
  float want = 50;
  for (int swing = 0; swing < 2000; ++swing) {
    // Five swings up, then five down: want climbs from 50 to 175 and returns.
    const float by = (swing / 5) % 2 == 0 ? 25.0f : -25.0f;
    scope.SetLocalRotation(scope.localRotation() + by);
    want += by;
    ASSERT_EQ(scope.localRotation(), NormalizeDegrees(want));
  }
}

}  // namespace
}  // namespace zv
