/*
 * Steps the counter of the tapped clock and, once count equals correctOrder, disables the clocks
 * and shows the code.
 */
#include "assets/doors/175/level_175.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/number_counter.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level175::Describe(FieldSet& f) {
  f.field("buttons", &Level175::buttons)
      .field("code", &Level175::code)
      .op("buttonTapped", &Level175::buttonTapped);
}

void Level175::buttonTapped() {
  GameObject& clock = kit::TappedControl(engine());
  const int i = kit::NumberOf(clock);
  // The number indexes count below, so one out of range must stop here before anything is stepped.
  if (i < 0 || i >= kClocks) throw MissingReference("no clock numbered " + std::to_string(i));
  kit::StepCounter(clock, count[static_cast<std::size_t>(i)], kHours);
  if (count != correctOrder) return;
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
  kit::Show(code);
}

}  // namespace zv
