#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The clock's jack carousel: the lever turns it through three positions, and
// in each two of the four figures (children 0 to 3 of the panel) stand out in
// their windows: 1 and 2, then 0 and 3, then 0 and 1 again.
class level158 : public Component {
 public:
  Ref<GameObject> panel;
  int counter = 0;

  static void Describe(FieldSet& f);

  void button1();
};

}  // namespace zv
