#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

class Animator;

// A board of ten cells. A tapped tile changes places with the blank, wherever
// the two are; once every cell's number, the blank's included, lies within one
// of its target, the frame falls. Alike pieces carry neighbouring numbers, so
// either may fill the other's cell.
class Level120 : public Component {
 public:
  static constexpr std::array<int, 10> kTargets{0, 50, 100, 100, 4, 200, 200, 7, 0, 10};
  static constexpr int kTolerance = 1;

  std::vector<Ref<GameObject>> pieces;  // entry i holds the tile (or the blank) in cell i
  Ref<GameObject> blankPos;
  Ref<Animator> frame;
  int pos1 = 0;  // the tapped tile's cell in the last move
  int pos2 = 0;  // the blank's cell in the last move

  static void Describe(FieldSet& f);

  void SwapPositions();

  // Whether every cell holds a number close enough to its target.
  bool Solved() const;
};

}  // namespace zv
