#pragma once

#include "gameplay/scene_canvas.hpp"

namespace zv {

// Puts the level screen's coin bar in front of its siblings, so that the coin
// counter stays visible above a panel that pays or shows coins.
void BringCoinBarToFront();

}  // namespace zv
