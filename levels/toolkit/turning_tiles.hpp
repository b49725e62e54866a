#pragma once

#include <span>

#include "engine/core/game_object.hpp"

namespace zv::kit {

// A row of turning tiles: the first targets.size() children of one parent. The
// tapped tile turns a quarter turn clockwise (its z angle 90 lower: 0, 270,
// 180, 90, 0), and the call answers whether every tile of the row now stands
// exactly on its target angle. A tile off the quarter grid never matches.
bool TurnTileAndCheck(GameObject& tile, std::span<const float> targets);

}  // namespace zv::kit
