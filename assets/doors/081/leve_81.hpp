#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 81: the planks of a coal hatch, put back in the wrong order. A tapped
// plank changes places with one of the five in turn (the second first, then
// the third, fourth, fifth and the first again), wherever the two stand.
class Leve81 : public Component {
 public:
  static constexpr int kLastTurn = 4;

  Ref<GameObject> blankPos;  // the plank the last tap swapped with
  int position = 0;          // whose turn it was: the child of the planks' group

  static void Describe(FieldSet& f);

  void SwapPositions();
};

}  // namespace zv
