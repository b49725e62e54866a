#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A press-and-hold control: while the finger is down on it, its child 0 is
// hidden; lifting the finger shows it again. Bound to a button's onPress and
// onRelease, so nothing it hides can be left hidden.
class Level200 : public Component {
 public:
  static void Describe(FieldSet& f);

  void Press();
  void NotPressed();
};

}  // namespace zv
