/*
 * Moves the tapped pin and its count in the same step, so that the count keeps telling how far the
 * pin stands below its top, then compares all the counts with the targets.
 */
#include "assets/doors/229/level_229.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "levels/toolkit/world_height.hpp"

namespace zv {

void Level229::Describe(FieldSet& f) {
  f.field("code", &Level229::code).op("MoveAandCheck", &Level229::MoveAandCheck);
}

void Level229::MoveAandCheck() {
  GameObject& piece = kit::TappedControl(engine());
  const int i = kit::NumberOf(piece);
  if (i < 0 || i >= kPieces) throw std::out_of_range(piece.Path() + " is not one of the pins");
  int& count = moveCount[static_cast<std::size_t>(i)];
  if (count < 2) {
    kit::SetWorldHeight(piece, kit::WorldHeight(piece) - kStep);
    ++count;
  } else {
    // The count is 2 here, so the pin rises by 0.6, undoing both steps down without a stored top
    // height.
    kit::SetWorldHeight(piece, kit::WorldHeight(piece) + static_cast<float>(count) * kStep);
    count = 0;
  }
  if (moveCount == times) kit::Show(code);
}

}  // namespace zv
