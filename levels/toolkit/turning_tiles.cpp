/*
 * Turns the tapped tile and then checks its row against the target angles.
 */
#include "levels/toolkit/turning_tiles.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv::kit {

bool TurnTileAndCheck(GameObject& tile, std::span<const float> targets) {
  GameObject* row = tile.parent();
  if (!row) throw MissingReference("'" + tile.Path() + "' is not in a row of tiles");
  tile.SetLocalRotation(tile.localRotation() - 90.0f);
  // Angles are compared exactly, with no tolerance, so targets must be written in the form
  // rotation() returns. Empty targets always match.
  for (std::size_t k = 0; k < targets.size(); ++k)
    if (Child(*row, static_cast<int>(k)).rotation() != targets[k]) return false;
  return true;
}

}  // namespace zv::kit
