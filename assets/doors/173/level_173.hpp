#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The weather board: four day tiles, each stepping through its four weather
// pictures (children 0 to 3) and back to blank. With the days of the weather
// log set, the board locks and the plank falls off the code plate.
class Level173 : public Component {
 public:
  static constexpr int kDays = 4;
  static constexpr int kFaces = 4;

  std::vector<Ref<GameObject>> buttons;
  std::array<int, kDays> count = {0, 0, 0, 0};
  std::array<int, kDays> correctOrder = {3, 4, 2, 3};
  Ref<Animator> plank;
  Ref<GameObject> DoorButton;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
