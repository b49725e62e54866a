/*
 * A tap moves one slider, records its new value in the entry of the same index and compares all
 * four entries with the target.
 */
#include "assets/doors/201/level_201.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level201::Describe(FieldSet& f) {
  f.field("sliders", &Level201::sliders)
      .field("planks", &Level201::planks)
      .field("doorButton", &Level201::doorButton)
      .op("ButtonPressed", &Level201::ButtonPressed);
}

void Level201::ButtonPressed() {
  const int i = kit::NumberOf(kit::TappedControl(engine()));
  if (i < 0 || i >= kSliders || static_cast<std::size_t>(i) >= sliders.size())
    throw MissingReference("no gauge for button " + std::to_string(i));
  Slider& s = *sliders[static_cast<std::size_t>(i)];
  // A slider at 9 goes to 0, one at 4 goes to 5.
  s.SetValue(s.value == kTop ? 0.0f : s.value + 1);
  tappedOrder[static_cast<std::size_t>(i)] = static_cast<int>(s.value);
  if (tappedOrder == order) kit::DropThePlank(planks, doorButton);
}

}  // namespace zv
