#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A sliding board of seventeen cells: any tapped tile changes places with the
// blank. A cell is right when its piece's number is within 2 of the cell's
// target; with all but one cell right (the blank, numbered to fit none, is the
// one) the code shows.
class Level138 : public Component {
 public:
  static constexpr std::array<int, 17> kTargets{555, 10,  20,  555, 555, 50,  60,  555, 80,
                                                90,  100, 110, 120, 130, 140, 150, 0};
  static constexpr int kTolerance = 2;

  std::vector<Ref<GameObject>> pieces;
  Ref<GameObject> blankPos;
  int pos1 = 0;  // cell of the tapped tile in the last move
  int pos2 = 0;  // cell of the blank in the last move
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void SwapPositions();
  // Cells whose piece is within the tolerance of their target.
  int RightCells() const;
};

}  // namespace zv
