/*
 * Keeps a ten-cell list and the positions of its objects in step while pieces trade places.
 * SwapPositions finds the tapped piece by number, exchanges it with the first blank in the same
 * half of the list and then tests both rows. Swap trades the two end cells and runs no test.
 */
#include "assets/doors/074/level_74.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level74::Describe(FieldSet& f) {
  f.field("blankPos1", &Level74::blankPos1)
      .field("blankPos2", &Level74::blankPos2)
      .field("pieces", &Level74::pieces)
      .op("SwapPositions", &Level74::SwapPositions)
      .op("Swap", &Level74::Swap);
}

bool Level74::IsBlank(const GameObject& piece) const {
  const int n = kit::NumberOf(piece);
  return n == kit::NumberOf(blankPos1) || n == kit::NumberOf(blankPos2);
}

void Level74::SwapPositions() {
  GameObject& tapped = kit::TappedControl(engine());
  const int tile = kit::NumberOf(tapped);
  int at = -1;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    if (kit::NumberOf(pieces[static_cast<std::size_t>(i)]) == tile) {
      at = i;
      break;
    }
  }
  if (at < 0) throw MissingReference("'" + tapped.Path() + "' is not in the rack");
  pos1 = at;
  // Cells 0 to 4 give 0 and cells 5 to 9 give 5, so a tap on cell 7 searches cells 5 to 9 only.
  const int first = at < kRowLength ? 0 : kRowLength;
  for (int i = first; i < first + kRowLength; ++i) {
    if (!IsBlank(*pieces.at(static_cast<std::size_t>(i)))) continue;
    pos2 = i;
    Exchange(pos1, pos2);
    TakeOutSortedRows();
    return;
  }
  // A full row has nowhere to move a bottle to.
}

void Level74::Swap() {
  // Cells 4 and 9 lie outside the cells that TakeOutSortedRows compares, so this trade cannot
  // complete a row.
  Exchange(kRowLength - 1, kCells - 1);
}

void Level74::Exchange(int a, int b) {
  Ref<GameObject>& first = pieces.at(static_cast<std::size_t>(a));
  Ref<GameObject>& second = pieces.at(static_cast<std::size_t>(b));
  const Vec3 place = first->position();
  first->SetPosition(second->position());
  second->SetPosition(place);
  // Both names refer to entries of pieces, so this reorders the list itself; the row search and
  // the sorted test read cells from that order, not from the positions.
  std::swap(first, second);
}

void Level74::TakeOutSortedRows() {
  // The top row wants bottles 1 to 4 in cells 0 to 3, the bottom row 5 to 8 in
  // cells 5 to 8; the last cell of each row may hold anything.
  for (int row = 0; row < 2; ++row) {
    const int first = row * kRowLength;
    bool sorted = true;
    for (int c = 0; c < kSorted && sorted; ++c) {
      // For row 1 and c = 2 this compares cell 5 + 2 = 7 with bottle 1 * 4 + 2 + 1 = 7.
      sorted =
          kit::NumberOf(pieces.at(static_cast<std::size_t>(first + c))) == row * kSorted + c + 1;
    }
    if (!sorted) continue;
    for (int c = 0; c < kSorted; ++c) kit::Hide(pieces.at(static_cast<std::size_t>(first + c)));
  }
}

}  // namespace zv
