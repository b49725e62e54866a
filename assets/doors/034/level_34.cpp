#include "assets/doors/034/level_34.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level34::Describe(FieldSet& f) {
  f.field("blankPos", &Level34::blankPos)
      .field("pieces", &Level34::pieces)
      .op("SwapPositions", &Level34::SwapPositions);
}

void Level34::SwapPositions() {
  kit::SwapWithBlank(pieces, kit::TappedControl(engine()), *blankPos, pos1, pos2);
  // Checked on every move, so a row that was already taken off is hidden again.
  kit::HideSolvedRows(pieces, kRows, kRowLength);
}

}  // namespace zv
