#include "assets/doors/061/level_61.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level61::Describe(FieldSet& f) {
  f.field("blankPos", &Level61::blankPos)
      .field("pieces", &Level61::pieces)
      .op("SwapPositions", &Level61::SwapPositions);
}

void Level61::SwapPositions() {
  kit::SwapWithBlank(pieces, kit::TappedControl(engine()), *blankPos, pos1, pos2);
  // The five tiles count as one row; the empty slot's cell is not part of it.
  kit::HideSolvedRows(pieces, 1, kTiles);
}

}  // namespace zv
