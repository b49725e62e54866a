/*
 * Steps the tapped counter and compares all four with kTarget. On a match it drops the plank first
 * and then disables the counters, reached through the tapped one's parent.
 */
#include "assets/doors/218/level_new_218.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelNew218::Describe(FieldSet& f) {
  f.field("plank", &LevelNew218::plank)
      .field("doorButton", &LevelNew218::doorButton)
      .op("pressed", &LevelNew218::pressed);
}

void LevelNew218::pressed() {
  GameObject& counter = kit::TappedControl(engine());
  const int i = kit::NumberOf(counter);
  if (i < 0 || i >= kCounters) throw std::out_of_range("'" + counter.Path() + "' is not a counter");
  kit::StepCounter(counter, count[static_cast<std::size_t>(i)], 9, 0);
  // A counter without a parent still steps, but its tap checks nothing.
  if (GameObject* counters = counter.parent()) checkCode(*counters);
}

void LevelNew218::checkCode(GameObject& counters) {
  // The arrays compare place by place: 4, 4, 4, 0 returns here and 4, 4, 4, 1 goes on.
  if (count != kTarget) return;
  kit::DropThePlank(plank, doorButton);
  const int n = std::min<int>(kCounters, static_cast<int>(counters.children().size()));
  for (int k = 0; k < n; ++k) kit::Disable(kit::Child(counters, k));
}

}  // namespace zv
