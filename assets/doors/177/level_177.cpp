/*
 * Moves the tapped gauge's slider, copies its new value into the tally and drops the plank once
 * the tally equals the target.
 */
#include "assets/doors/177/level_177.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level177::Describe(FieldSet& f) {
  f.field("sliders", &Level177::sliders)
      .field("planks", &Level177::planks)
      .field("doorButton", &Level177::doorButton)
      .op("ButtonPressed", &Level177::ButtonPressed);
}

void Level177::ButtonPressed() {
  const int i = kit::NumberOf(kit::TappedControl(engine()));
  // The number indexes both the sliders list and the four-entry tally, so it must fit both.
  if (i < 0 || i >= kGauges || static_cast<std::size_t>(i) >= sliders.size())
    throw MissingReference("no gauge numbered " + std::to_string(i));
  Slider& gauge = *sliders[static_cast<std::size_t>(i)];
  gauge.SetValue(gauge.value == static_cast<float>(kHighest) ? 0.0f : gauge.value + 1.0f);
  tappedOrder[static_cast<std::size_t>(i)] = static_cast<int>(gauge.value);
  // The third target is 0, where the tally starts, so that gauge matches while untouched.
  if (tappedOrder != order) return;
  kit::DropThePlank(kit::AnimatorOf(*planks), *doorButton);
}

}  // namespace zv
