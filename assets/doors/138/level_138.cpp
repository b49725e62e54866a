/*
 * A tap swaps a tile with the blank, then the whole board is counted afresh, so no running score
 * has to be kept in step. Sixteen right cells of seventeen show the code.
 */
#include "assets/doors/138/level_138.hpp"

#include <cstdlib>

#include "engine/core/engine.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level138::Describe(FieldSet& f) {
  f.field("pieces", &Level138::pieces)
      .field("blankPos", &Level138::blankPos)
      .field("code", &Level138::code)
      .op("SwapPositions", &Level138::SwapPositions);
}

void Level138::SwapPositions() {
  if (pieces.size() != kTargets.size())
    throw MissingReference("Level138 needs a board of seventeen cells");
  kit::SwapWithBlank(pieces, kit::TappedControl(engine()), *blankPos, pos1, pos2);
  if (RightCells() == static_cast<int>(kTargets.size()) - 1) kit::Show(code);
}

int Level138::RightCells() const {
  int right = 0;
  for (std::size_t i = 0; i < kTargets.size() && i < pieces.size(); ++i)
    if (std::abs(kit::NumberOf(pieces[i]) - kTargets[i]) <= kTolerance) ++right;
  return right;
}

}  // namespace zv
