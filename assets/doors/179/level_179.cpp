/*
 * Steps the tapped wheel's count and, when all four match, disables the listed buttons and drops
 * the plank.
 */
#include "assets/doors/179/level_179.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level179::Describe(FieldSet& f) {
  f.field("buttons", &Level179::buttons)
      .field("planks", &Level179::planks)
      .field("doorButton", &Level179::doorButton)
      .op("buttonTapped", &Level179::buttonTapped);
}

void Level179::buttonTapped() {
  GameObject& wheel = kit::TappedControl(engine());
  const int i = kit::NumberOf(wheel);
  if (i < 0 || i >= kWheels) throw MissingReference("no wheel numbered " + std::to_string(i));
  // The count runs from 0 to 9 and wraps, so the first wheel, starting on 9, needs nine taps to
  // reach its 8: one to 0 and eight more.
  kit::StepCounter(wheel, count[static_cast<std::size_t>(i)], kHighest, 0);
  if (count != correctOrder) return;
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
  kit::DropThePlank(kit::AnimatorOf(*planks), *doorButton);
}

}  // namespace zv
