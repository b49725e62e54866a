#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four wash basins' mixer dials, each tap turning the pointer on to the next
// mark (snowflake, drop, wave, flame: children 0 to 3) and from the flame back
// to off. With every basin mixed as the attendant's slate asks, the dials lock
// and the plank drops off the code.
class Level184 : public Component {
 public:
  static constexpr int kMarks = 4;
  static constexpr std::array<int, 4> kCorrectOrder = {3, 2, 4, 1};

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<Animator> plank;
  Ref<GameObject> doorButton;
  std::array<int, 4> count{};  // the mark each pointer stands on plus 1, 0 for off
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
