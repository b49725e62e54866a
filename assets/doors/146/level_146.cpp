/*
 * A tap moves one gauge, copies its reading into `tappedOrder` and compares all four courses
 * together, so they can be set in any sequence.
 */
#include "assets/doors/146/level_146.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level146::Describe(FieldSet& f) {
  f.field("sliders", &Level146::sliders)
      .field("planks", &Level146::planks)
      .field("doorButton", &Level146::doorButton)
      .op("ButtonPressed", &Level146::ButtonPressed);
}

void Level146::ButtonPressed() {
  const int i = kit::NumberOf(kit::TappedControl(engine()));
  if (i < 0 || i >= kCourses || static_cast<std::size_t>(i) >= sliders.size())
    throw MissingReference("no course numbered " + std::to_string(i));
  Slider& gauge = *sliders[static_cast<std::size_t>(i)];
  // The gauge holds the step; it is read back rounded, as a whole number of stones.
  const int step = static_cast<int>(std::lround(gauge.value));
  // Steps run from 0 to 6 and wrap, so a course overshot to 4 needs six more taps to come back to
  // 3.
  const int next = step >= kHighest ? 0 : step + 1;
  gauge.SetValue(static_cast<float>(next));
  // Reading the gauge again records the value it ended up with, not the one asked for.
  tappedOrder[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(gauge.value));
  if (tappedOrder != order) return;
  if (planks.empty()) throw MissingReference("no plank to drop");
  kit::Show(doorButton);
  kit::PlayState(kit::AnimatorOf(*planks[0]), kit::kPlankFall);
}

}  // namespace zv
