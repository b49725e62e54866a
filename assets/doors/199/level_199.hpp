#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Playbills pasted over older ones: a tap tears the top bill off (its picture
// goes fully transparent, its colour kept) and bares the bill beneath, its
// child 0.
class Level199 : public Component {
 public:
  static void Describe(FieldSet& f);

  void buttonPressed();
};

}  // namespace zv
