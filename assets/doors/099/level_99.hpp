#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Door 99: a painting fallen apart into squares, one of them bare canvas. A
// tapped square changes places with the bare one, wherever the two hang.
class Level99 : public Component {
 public:
  Ref<GameObject> blankPos;  // the bare square

  static void Describe(FieldSet& f);

  void SwapPositions();
};

}  // namespace zv
