/*
 * Steps the tapped counter, compares all four with the target, and on a match disables the buttons
 * and shows each child of the panel.
 */
#include "assets/doors/113/level_113.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level113::Describe(FieldSet& f) {
  f.field("buttons", &Level113::buttons)
      .field("panel", &Level113::panel)
      .op("buttonTapped", &Level113::buttonTapped);
}

void Level113::buttonTapped() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= kCounters) throw MissingReference("no counter numbered " + std::to_string(i));
  kit::StepCounter(tapped, count[static_cast<std::size_t>(i)], kHighest);
  // The arrays are compared entry by entry, so the order in which the counters were set does not
  // matter, only that they read 5, 2, 4, 9 together.
  if (count != correctOrder) return;
  for (const Ref<GameObject>& button : buttons) kit::Disable(button);
  for (std::size_t k = 0; k < panel->children().size(); ++k)
    kit::Show(kit::Child(panel, static_cast<int>(k)));
}

}  // namespace zv
