/*
 * Turns the parent of the tapped button, then tests the whole group that the turned tile belongs
 * to.
 */
#include "levels/motion/rotate_button.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void RotateButton::Rotate() {
  GameObject* tile = kit::TappedControl(engine()).parent();
  if (!tile) throw MissingReference("the tapped tile button has no tile above it");
  tile->SetLocalRotation(tile->localRotation() - 90.0f);
  CheckCode(*tile);
}

void RotateButton::CheckCode(GameObject& tile) {
  GameObject* group = tile.parent();
  if (!group) throw MissingReference("'" + tile.Path() + "' is not in a group of tiles");
  // The match is exact, with no tolerance, and the first tile off its target ends the test. A tile
  // 0 at 180 needs one tap to reach 90.
  for (int k = 0; k < 4; ++k)
    if (kit::Child(*group, k).rotation() != kTargets[k]) return;
  kit::Show(kit::Child(*group, 4));
}

}  // namespace zv
