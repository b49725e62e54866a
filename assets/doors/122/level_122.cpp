/*
 * Turns the tapped tile through TurnTileAndCheck and shows the plate only when that check against
 * kTargets succeeds.
 */
#include "assets/doors/122/level_122.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "levels/toolkit/turning_tiles.hpp"

namespace zv {

void Level122::Rotate() {
  GameObject& tile = kit::TappedControl(engine());
  if (!kit::TurnTileAndCheck(tile, kTargets)) return;
  kit::Show(kit::Child(*tile.parent(), 5));
}

}  // namespace zv
