#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Mittens drying on the string: a tap turns the tapped one inside out (its
// child 0, the knitted inside with its figure) and the next tap back again.
class Level169 : public Component {
 public:
  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
