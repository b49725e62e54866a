#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Hold-to-light pushes: while a push is held its child 0 (the closed shutter)
// is hidden, and it comes back the moment the push is let go.
class Level200 : public Component {
 public:
  static void Describe(FieldSet& f);

  void Press();
  void NotPressed();
};

}  // namespace zv
