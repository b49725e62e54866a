#pragma once

#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"

namespace zv {

// Door 29: a switch makes a row of bulbs blink, one bulb after the other, each
// a set number of times; the switch is back when the last bulb is done.
class Level29 : public Component {
 public:
  std::vector<Ref<Animator>> bulbAnim;  // in blinking order
  std::vector<int> blinkTimes;          // entry i: how often bulb i blinks
  Ref<GameObject> onButton;
  Ref<GameObject> offButton;  // stands in for onButton while the bulbs blink

  static void Describe(FieldSet& f);

  // A panel hidden while its bulbs blink loses the blinking; when it is shown
  // again the switch is back, so the show can be watched once more.
  void OnEnable() override;
  void Blink();
};

}  // namespace zv
