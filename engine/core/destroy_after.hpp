#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Removes its object `seconds` of game time after it first becomes active:
// for effects that play once and must not linger over the controls.
class DestroyAfter : public Component {
 public:
  float seconds = 1.0f;
  static void Describe(FieldSet& f) { f.field("seconds", &DestroyAfter::seconds); }
  void Start() override;
};

}  // namespace zv
