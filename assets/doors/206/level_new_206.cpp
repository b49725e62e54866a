/*
 * Counts correct taps in a row and mirrors the count on the slider, whose maximum Start sets to
 * the run's length.
 */
#include "assets/doors/206/level_new_206.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelNew206::Describe(FieldSet& f) {
  f.field("slider", &LevelNew206::slider)
      .field("code", &LevelNew206::code)
      .op("ButtonPressed", &LevelNew206::ButtonPressed);
}

void LevelNew206::Start() {
  if (slider) slider->maxValue = static_cast<float>(kLength);
}

void LevelNew206::ButtonPressed() {
  if (counter >= kLength) return;
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  // A wrong tap is not taken as a new first step: 0 then 0 leaves the count at 0, not 1.
  counter = n == order[static_cast<std::size_t>(counter)] ? counter + 1 : 0;
  slider->SetValue(static_cast<float>(counter));
  if (counter == kLength) kit::Show(code);
}

}  // namespace zv
