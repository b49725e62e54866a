#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 61: a board of six cells, five numbered tiles and one empty slot. A
// tapped tile changes places with the empty slot wherever it is; once tiles 1
// to 5 stand in the first five cells they are lifted off, and what they covered
// shows.
class Level61 : public Component {
 public:
  static constexpr int kCells = 6;
  static constexpr int kTiles = 5;

  // The empty slot, numbered like the tiles.
  Ref<GameObject> blankPos;
  // The board cell by cell: entry i holds what stands in cell i; tile "i+1" belongs there.
  std::vector<Ref<GameObject>> pieces;
  int pos1 = 0;  // cell of the tapped tile in the last move
  int pos2 = 0;  // cell of the empty slot in the last move

  static void Describe(FieldSet& f);

  void SwapPositions();
};

}  // namespace zv
