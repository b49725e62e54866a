/*
 * Swaps a tapped tile with the blank and hides each row whose numbers are in order. The pieces
 * list mirrors the board, its index being the cell, so every move changes both the list and the
 * positions on screen. Rows are tested last, against the updated list.
 */
#include "levels/doors_2/level34.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level34::Describe(FieldSet& f) {
  f.field("blankPos", &Level34::blankPos)
      .field("pieces", &Level34::pieces)
      .op("SwapPositions", &Level34::SwapPositions);
}

void Level34::SwapPositions() {
  GameObject& tapped = kit::TappedControl(engine());
  const int tile = kit::NumberOf(tapped);
  const int blank = kit::NumberOf(blankPos);
  // Finds both cells before anything is written, because the swap below needs the old indices. The
  // pieces are matched by their numbers, not by their addresses.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int number = kit::NumberOf(pieces[i]);
    if (number == tile) {
      pos1 = static_cast<int>(i);
    } else if (number == blank) {
      pos2 = static_cast<int>(i);
    }
  }
  pieces.at(static_cast<std::size_t>(pos2)) = &tapped;
  pieces.at(static_cast<std::size_t>(pos1)) = blankPos;
  // Kept before the tile moves, or the blank would be sent to its own place.
  const Vec3 tilePlace = tapped.position();
  tapped.SetPosition(blankPos->position());
  blankPos->SetPosition(tilePlace);
  HideSolvedRows();
}

// Tested on every move, so a row that was already taken off is hidden again.
void Level34::HideSolvedRows() {
  for (int r = 0; r < kRows; ++r) {
    int inPlace = 0;
    for (int c = 0; c < kRowLength; ++c) {
      // Cells count from 0 along each row and piece numbers from 1, so cell 0 needs piece 1 and
      // cell 4 needs piece 5.
      const int cell = r * kRowLength + c;
      if (kit::NumberOf(pieces.at(static_cast<std::size_t>(cell))) == cell + 1) ++inPlace;
    }
    if (inPlace < kRowLength) continue;
    for (int c = 0; c < kRowLength; ++c)
      kit::Hide(pieces.at(static_cast<std::size_t>(r * kRowLength + c)));
  }
}

}  // namespace zv
