#include "assets/doors/058/level_58.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level58::Describe(FieldSet& f) {
  f.op("Tap", &Level58::Tap);
}

void Level58::Tap() {
  // Once every button has had its taps there is nothing left to count.
  if (order >= static_cast<int>(tapCount.size())) return;
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  const auto current = static_cast<std::size_t>(order);
  if (n != order) {
    count[current] = 0;
    return;
  }
  if (++count[current] == tapCount[current]) {
    kit::Hide(tapped);
    ++order;
  }
}

}  // namespace zv
