#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// The ice-fishing tally board: a tap on a fish's peg moves its gauge on one
// mark, from 9 round to 0. With every gauge at the day's catch the plank falls.
class Level177 : public Component {
 public:
  static constexpr int kGauges = 4;
  static constexpr int kHighest = 9;

  std::vector<Ref<Slider>> sliders;
  std::array<int, kGauges> order = {7, 1, 0, 4};
  std::array<int, kGauges> tappedOrder = {0, 0, 0, 0};
  Ref<GameObject> planks;  // carries the "PlankFall" controller
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
