/*
 * Lets two presses out of three pass without effect, then inverts whether the lamp's light is
 * shown.
 */
#include "assets/doors/125/level_125.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level125::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  if (++count < kPressesToCatch) return;
  // Reset before the parent is looked up, so a throw below still uses up the three presses.
  count = 0;
  GameObject* lamp = tapped.parent();
  if (!lamp) throw MissingReference("'" + tapped.Path() + "' has no lamp above it");
  GameObject& light = kit::Child(*lamp, 1);
  kit::SetShown(light, !kit::IsShown(light));
}

}  // namespace zv
