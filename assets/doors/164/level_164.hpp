#pragma once

#include <array>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Four sand-glasses in the timer rack: each tap runs one more of six marks of
// sand into a glass (children 0 to 5), and after the sixth the glass is turned
// back empty. With every glass at its mark of the keeper's rota the glasses
// lock and the plank falls off the code. The rota hides behind a shutter that
// catches at its second notch and slips back to the first.
class Level164 : public Component {
 public:
  static constexpr int kMarks = 6;
  static constexpr std::array<int, 4> kCorrectOrder = {2, 5, 1, 6};
  static constexpr float kSlipNotch = 2;
  static constexpr float kCatchNotch = 1;

  std::vector<Ref<GameObject>> buttons;  // named "0" to "3"
  Ref<Animator> plank;
  Ref<GameObject> DoorButton;
  std::array<int, 4> count{};  // the mark shown plus 1, 0 for an empty glass
  std::array<int, 4> correctOrder = kCorrectOrder;

  static void Describe(FieldSet& f);

  void buttonTapped();
  void Slidercontrol();
};

}  // namespace zv
