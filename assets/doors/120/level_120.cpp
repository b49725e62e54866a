/*
 * Swaps the tapped tile with the blank, then has Solved test the whole board, and plays the
 * frame's fall on a match.
 */
#include "assets/doors/120/level_120.hpp"

#include <cstdlib>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level120::Describe(FieldSet& f) {
  f.field("pieces", &Level120::pieces)
      .field("blankPos", &Level120::blankPos)
      .field("frame", &Level120::frame)
      .op("SwapPositions", &Level120::SwapPositions);
}

bool Level120::Solved() const {
  if (pieces.size() != kTargets.size()) return false;
  for (std::size_t i = 0; i < kTargets.size(); ++i) {
    // A target of 100 takes 99, 100 or 101, so tiles numbered 100 and 101 fit either of the two
    // cells with that target.
    if (std::abs(kit::NumberOf(pieces[i]) - kTargets[i]) > kTolerance) return false;
  }
  return true;
}

void Level120::SwapPositions() {
  // Checked before the swap, so a board of the wrong size is left as it was.
  if (pieces.size() != kTargets.size())
    throw MissingReference("the board needs " + std::to_string(kTargets.size()) + " cells");
  kit::SwapWithBlank(pieces, kit::TappedControl(engine()), *blankPos, pos1, pos2);
  if (Solved()) kit::PlayState(frame, "FrameFall");
}

}  // namespace zv
