#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Five lanterns hung along the beam, named 0 to 4, each with its flame as
// child 0, and a stepladder whose five places (children 0 to 4 of one parent,
// the last named 4) stand under them. A lantern is only within reach from the
// ladder under it; a tap puts it out or lights it again. With all five out the
// cabin goes dark (`light` off, `doorButton` on) and `text` glows.
class Level174 : public Component {
 public:
  static constexpr int kLanterns = 5;

  Ref<GameObject> text;
  Ref<GameObject> light;
  Ref<GameObject> doorButton;
  int ladderPos = 0;
  int counter = 0;

  static void Describe(FieldSet& f);

  void ladderShift();
  void switchOffIfLadderpos();
};

}  // namespace zv
