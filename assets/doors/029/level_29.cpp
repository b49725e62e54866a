/*
 * Blink hands the bulbs, their counts and both buttons to a routine, then swaps offButton in for
 * onButton. OnEnable undoes that swap, so a routine cut short cannot leave the switch missing.
 */
#include "assets/doors/029/level_29.hpp"

#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level29::Describe(FieldSet& f) {
  f.field("bulbAnim", &Level29::bulbAnim)
      .field("blinkTimes", &Level29::blinkTimes)
      .field("onButton", &Level29::onButton)
      .field("offButton", &Level29::offButton)
      .op("Blink", &Level29::Blink);
}

void Level29::OnEnable() {
  kit::Show(onButton);
  kit::Hide(offButton);
}

void Level29::Blink() {
  StartCoroutine(kit::BlinkInTurn(bulbAnim, blinkTimes, onButton, offButton));
  kit::Hide(onButton);
  kit::Show(offButton);
}

}  // namespace zv
