#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 74: a wine rack of two rows of five cells, eight bottles and two empty
// cells. A tapped bottle moves into the empty cell of its own row; the
// turntable at the end of the rack trades the last cells of the two rows, the
// only way from one row to the other. Bottles 1 to 4 standing in the first four
// cells of the top row are taken out, and so are 5 to 8 in the bottom row.
class Level74 : public Component {
 public:
  static constexpr int kRowLength = 5;
  static constexpr int kCells = 2 * kRowLength;
  static constexpr int kSorted = 4;  // cells of a row that must hold their bottles

  Ref<GameObject> blankPos1;  // the empty cells, named "100" and "200"
  Ref<GameObject> blankPos2;
  // The rack cell by cell, the top row first: entry i holds what stands in cell i.
  std::vector<Ref<GameObject>> pieces;
  int pos1 = 0;  // cell of the tapped bottle in the last move
  int pos2 = 0;  // cell of the empty cell it moved into

  static void Describe(FieldSet& f);

  void SwapPositions();
  void Swap();

 private:
  bool IsBlank(const GameObject& piece) const;
  void Exchange(int a, int b);
  void TakeOutSortedRows();
};

}  // namespace zv
