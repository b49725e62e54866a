#include "assets/doors/208/level_208.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level208::Describe(FieldSet& f) {
  f.field("blankPos", &Level208::blankPos)
      .field("pieces", &Level208::pieces)
      .op("SwapPositions", &Level208::SwapPositions);
}

void Level208::SwapPositions() {
  GameObject& tile = kit::TappedControl(engine());
  GameObject& blank = *blankPos;
  const auto holds = [this](const GameObject& obj) {
    const int n = kit::NumberOf(obj);
    return std::any_of(pieces.begin(), pieces.end(),
                       [n](const Ref<GameObject>& p) { return kit::NumberOf(p) == n; });
  };
  // Checked before anything moves, so a stranger never half-changes the board.
  if (&tile == &blank || !holds(tile) || !holds(blank)) {
    throw MissingReference("'" + tile.Path() + "' is no tile of this board");
  }
  kit::SwapWithBlank(pieces, tile, blank, pos1, pos2);
  int running = 0;
  for (const auto& piece : pieces) {
    if (kit::NumberOf(piece) == running) ++running;
  }
  if (running != kTiles) return;
  // The blank need not be a button: only the pieces that are get locked.
  for (const auto& piece : pieces) {
    if (piece->GetComponent<Button>()) kit::Disable(piece);
  }
}

}  // namespace zv
