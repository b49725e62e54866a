/*
 * Follows the taps through a fixed order, with counter as the position reached.
 */
#include "assets/doors/018/level_18.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level18::Describe(FieldSet& f) {
  f.field("text1", &Level18::text1)
      .field("text2", &Level18::text2)
      .op("ButtonPressed", &Level18::ButtonPressed);
}

void Level18::Start() {
  order = kOrder;
}

void Level18::ButtonPressed() {
  // Past the last step, counter would index beyond the end of order.
  if (counter == static_cast<int>(order.size())) return;
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  // After 0, 1, 0 the counter is 3 and order[3] is 0, so tapping 1 drops it to 0.
  counter = n == order[static_cast<std::size_t>(counter)] ? counter + 1 : 0;
  if (counter == static_cast<int>(order.size())) {
    kit::Show(text1);
    kit::Show(text2);
  }
}

}  // namespace zv
