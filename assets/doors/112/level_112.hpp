#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// Four controls tapped in four set orders, one stage after another. Each tap
// lights the control's child 0 for a moment; `slider` shows how many stages
// are done, and `code` shows once it is full.
class Level112 : public Component {
 public:
  static constexpr int kStages = 4;

  std::vector<int> order1 = {0, 2};
  std::vector<int> order2 = {3};
  std::vector<int> order3 = {0, 1};
  std::vector<int> order4 = {0, 1, 2};
  int numberCounter = 0;  // the stage being played; kStages once all are done
  int counter = 0;        // right taps so far in this stage
  Ref<Slider> slider;     // its maximum is the scene's
  Ref<GameObject> code;

  static void Describe(FieldSet& f);

  void ButtonPressed();
};

}  // namespace zv
