#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Worn switches that catch only on every third press. The presses of all the
// script's switches count together; the third toggles child 1 (the light) of
// the parent of the switch pressed last, and the count starts again.
class Level125 : public Component {
 public:
  static constexpr int kPressesToCatch = 3;

  int count = 0;  // presses since the last catch, on any switch

  static void Describe(FieldSet& f) { f.op("ButtonPressed", &Level125::ButtonPressed); }

  void ButtonPressed();
};

}  // namespace zv
