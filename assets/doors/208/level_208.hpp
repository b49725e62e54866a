#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A sliding board without rows: a tapped tile changes places with the blank,
// wherever it lies. Once the tiles 0 to 12 run in order along the board (the
// blank anywhere between them), every tile locks.
class Level208 : public Component {
 public:
  static constexpr int kTiles = 13;

  Ref<GameObject> blankPos;
  std::vector<Ref<GameObject>> pieces;
  int pos1 = 0;  // the tapped tile's cell before the move
  int pos2 = 0;  // the blank's cell before the move

  static void Describe(FieldSet& f);

  void SwapPositions();
};

}  // namespace zv
