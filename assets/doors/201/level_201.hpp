#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// Four gauges, each stepped one notch (0 to 9 and round again) by its own
// button. A gauge counts only from its first tap; with the four at `order`
// the plank drops, and a later match drops it again.
class Level201 : public Component {
 public:
  static constexpr int kSliders = 4;
  static constexpr int kTop = 9;
  std::vector<Ref<Slider>> sliders;
  std::array<int, kSliders> order = {1, 1, 2, 5};
  std::array<int, kSliders> tappedOrder = {0, 0, 0, 0};
  Ref<Animator> planks;
  Ref<GameObject> doorButton;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
