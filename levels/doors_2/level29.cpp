/*
 * Plays a blink code on a row of bulbs, one bulb after another, from a coroutine started by the on
 * button. The two buttons swap visibility while the code plays and swap back when the coroutine
 * ends.
 */
#include "levels/doors_2/level29.hpp"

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
  StartCoroutine(BlinkBulbs());
  kit::Hide(onButton);
  kit::Show(offButton);
}

Routine Level29::BlinkBulbs() {
  // Entry i of blinkTimes belongs to bulb i, so the list must be at least as long as bulbAnim or
  // at() throws. With counts 2 and 1, the first bulb blinks twice, then the second once.
  for (std::size_t i = 0; i < bulbAnim.size(); ++i) {
    for (int k = 0; k < blinkTimes.at(i); ++k) {
      kit::PlayState(bulbAnim[i], "bulbBlink");
      co_await WaitForSeconds{kBlinkOnSeconds};
      kit::PlayState(bulbAnim[i], "Idle");
      co_await WaitForSeconds{kBlinkOffSeconds};
    }
  }
  kit::Show(onButton);
  kit::Hide(offButton);
}

}  // namespace zv
