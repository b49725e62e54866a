/*
 * Keeps the puzzle in pieces, where the index is the cell and the entry is the panel or gap lying
 * there. SwapPositions moves a panel within its rail and checks the rails, Swap trades panels
 * between rails, and both go through Exchange, which keeps the list and the scene in step.
 */
#include "assets/doors/195/level_195.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level195::Describe(FieldSet& f) {
  f.field("pieces", &Level195::pieces)
      .field("code", &Level195::code)
      .op("SwapPositions", &Level195::SwapPositions)
      .op("Swap", &Level195::Swap);
}

void Level195::SwapPositions() {
  const int tile = kit::NumberOf(kit::TappedControl(engine()));
  int cell = -1;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (kit::NumberOf(pieces[i]) == tile) cell = static_cast<int>(i);
  if (cell < 0) throw MissingReference("panel " + std::to_string(tile) + " hangs on no rail");
  pos1 = cell;
  // Integer division finds the rail's first cell: cell 7 gives 7 / 5 * 5 = 5, so cells 5 to 9 are
  // searched. With no gap among them nothing moves.
  const int first = cell / kCells * kCells;
  for (int c = first; c < first + kCells; ++c) {
    if (!IsGap(kit::NumberOf(pieces.at(static_cast<std::size_t>(c))))) continue;
    pos2 = c;
    Exchange(pos1, pos2);
    break;
  }
  CheckRails();
}

// No rail check is needed here, as the exchanged last cells lie outside the first four that
// CheckRails reads.
void Level195::Swap() {
  // The exchange hooks reach only the last cells of the rails.
  const int last0 = kCells - 1, last1 = 2 * kCells - 1, last2 = 3 * kCells - 1;
  switch (kit::NumberOf(kit::TappedControl(engine()))) {
    case 1:
      Exchange(last0, last1);
      break;
    case 2:
      Exchange(last1, last2);
      break;
    case 3:
      Exchange(last0, last2);
      break;
    default:
      break;
  }
}

void Level195::Exchange(int a, int b) {
  if (a == b) return;
  Ref<GameObject>& x = pieces.at(static_cast<std::size_t>(a));
  Ref<GameObject>& y = pieces.at(static_cast<std::size_t>(b));
  const Vec3 place = x->position();
  x->SetPosition(y->position());
  y->SetPosition(place);
  std::swap(x, y);
}

void Level195::CheckRails() {
  result = 0;
  for (int r = 0; r < kRails; ++r) {
    bool inOrder = true;
    // Rail 2, for example, is in order when cells 10 to 13 hold panels 9 to 12.
    for (int k = 0; k < kInOrder; ++k)
      if (kit::NumberOf(pieces.at(static_cast<std::size_t>(r * kCells + k))) !=
          r * kInOrder + k + 1)
        inOrder = false;
    if (!inOrder) continue;
    ++result;
    for (int k = 0; k < kInOrder; ++k)
      kit::Disable(*pieces.at(static_cast<std::size_t>(r * kCells + k)));
  }
  if (result == kRails) kit::Show(code);
}

}  // namespace zv
