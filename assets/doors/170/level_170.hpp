#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// The stove's five draught slides. Each slide's value, cut to a whole notch,
// is its entry of the row; with the row at the sweep's setting the fire
// draws, `result` shows and the slides are locked.
class Level170 : public Component {
 public:
  static constexpr int kSliders = 5;

  std::vector<Ref<Slider>> sliderPanel;
  Ref<GameObject> result;
  std::array<int, kSliders> correctOrder = {2, 1, 0, 1, 2};
  std::array<int, kSliders> currentOrder = {1, 1, 1, 1, 1};

  static void Describe(FieldSet& f);

  void SliderMoved();
};

}  // namespace zv
