#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Press-and-hold props: while a finger is down on a control its child 0 (a
// cover) is taken away, and it comes back when the finger lifts.
class Level213 : public Component {
 public:
  static void Describe(FieldSet& f);

  void Press();
  void NotPressed();
};

}  // namespace zv
