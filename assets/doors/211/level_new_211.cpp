/*
 * A tap steps one tag's number, recounts the tags that match and drops the plank when all four do.
 */
#include "assets/doors/211/level_new_211.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelNew211::Describe(FieldSet& f) {
  f.field("buttons", &LevelNew211::buttons)
      .field("plank", &LevelNew211::plank)
      .field("doorButton", &LevelNew211::doorButton)
      .op("ButtonPressed", &LevelNew211::ButtonPressed);
}

void LevelNew211::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  // The number indexes counter, so anything outside 0 to 3 throws before a tag changes.
  if (i < 0 || i >= static_cast<int>(counter.size()))
    throw std::out_of_range(tapped.Path() + " has no tag number");
  kit::StepCounter(tapped, counter[static_cast<std::size_t>(i)], kHighest, 0);
  // Recounted from zero, since a tap can also take a tag off its target.
  count = 0;
  for (std::size_t k = 0; k < counter.size(); ++k)
    if (counter[k] == correct[k]) ++count;
  if (count == static_cast<int>(correct.size())) kit::DropThePlank(plank, doorButton);
}

}  // namespace zv
