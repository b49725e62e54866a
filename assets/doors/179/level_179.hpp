#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The wood chest's four number wheels, each on 9 to begin with: a tap moves a
// wheel on one figure, from 9 round to 0. With every wheel on its picture's
// worth from the slate's sums the plank falls.
class Level179 : public Component {
 public:
  static constexpr int kWheels = 4;
  static constexpr int kHighest = 9;

  std::vector<Ref<GameObject>> buttons;
  std::array<int, kWheels> count = {9, 9, 9, 9};
  std::array<int, kWheels> correctOrder = {8, 7, 6, 0};
  Ref<GameObject> planks;  // carries the "PlankFall" controller
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void buttonTapped();
};

}  // namespace zv
