#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

// The bathers' two dice on the bench: each tap turns a die to its next face
// (children 0 to 5 for one to six pips), and after the six to none. With both
// dice on the throw the slate asks for, they lock, the plank drops off the
// code and the dice's stamps turn green.
class Level191 : public Component {
 public:
  static constexpr int kFaces = 6;
  static constexpr std::array<int, 2> kCorrectOrder = {4, 6};

  std::vector<Ref<GameObject>> buttons;  // named "0" and "1"
  Ref<Animator> plank;
  Ref<GameObject> DoorButton;
  Ref<GameObject> code1;
  Ref<GameObject> code2;
  std::array<int, 2> count{};
  std::array<int, 2> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
