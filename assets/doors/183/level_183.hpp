#pragma once

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Soap bubbles over the tub, popped in order: the bubble whose turn it is
// bursts, any other one (or a decoy bubble) brings every burst bubble back and
// starts over. When the last one bursts the froth clears and the plank drops
// off the code.
class Level183 : public Component {
 public:
  static constexpr int kOrderLength = 4;

  std::vector<Ref<GameObject>> buttons;  // the bubbles of the order, named "0" to "3"
  Ref<GameObject> doorButton;
  Ref<Animator> plank;
  int buttonCounter = 0;  // the bubble expected next

  static void Describe(FieldSet& f);

  void OrderCheck();
  void Wrong();
};

}  // namespace zv
