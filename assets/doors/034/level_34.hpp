#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 34: a board of four rows of four cells, fifteen numbered tiles and one
// empty cell. A tapped tile changes places with the empty cell wherever it is;
// a row whose tiles all stand in their own cells is taken off the board.
class Level34 : public Component {
 public:
  static constexpr int kRows = 4;
  static constexpr int kRowLength = 4;

  // The empty cell, numbered like the tiles.
  Ref<GameObject> blankPos;
  // The board row by row: entry i holds what stands in cell i; tile "i+1" belongs there.
  std::vector<Ref<GameObject>> pieces;
  int pos1 = 0;  // cell of the tapped tile in the last move
  int pos2 = 0;  // cell of the empty cell in the last move

  static void Describe(FieldSet& f);

  void SwapPositions();
};

}  // namespace zv
