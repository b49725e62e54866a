#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four hooks over the sauna bench, each tap hanging the next of five herb
// whisks (birch, oak, juniper, eucalyptus, lavender: children 0 to 4) and
// then an empty hook again. With each bather's herb on their hook, the hooks
// lock and the plank drops off the code.
class Level185 : public Component {
 public:
  static constexpr int kWhisks = 5;
  static constexpr std::array<int, 4> kCorrectOrder = {4, 2, 1, 4};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<Animator> plank;
  Ref<GameObject> DoorButton;
  std::array<int, 4> count{};  // the whisk on each hook plus 1, 0 for an empty hook
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
