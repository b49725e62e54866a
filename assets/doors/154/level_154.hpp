#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Loose stones in the hall wall. Each stone is a pair of pictures under one
// parent, the stone in its place (child 0) and the hollow behind it (child 1);
// a tap on the stone's control pulls it out or pushes it back.
class Level154 : public Component {
 public:
  static void Describe(FieldSet& f);

  void ToggleImage();
};

}  // namespace zv
