#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 98: the strips of a mosaic frieze laid back out of order. A tapped
// strip changes places with one of the seven in turn (the first, then the
// second and so on round), wherever the two lie.
class Level98 : public Component {
 public:
  static constexpr int kLastTurn = 6;

  Ref<GameObject> blankPos;  // the strip the last tap swapped with
  int position = 0;          // whose turn is next: a child of the strips' group

  static void Describe(FieldSet& f);

  void SwapPositions();
};

}  // namespace zv
