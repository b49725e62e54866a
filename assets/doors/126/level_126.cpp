/*
 * Turns the tapped key and swaps text1 for text2 when TurnTileAndCheck reports a match with
 * kTargets.
 */
#include "assets/doors/126/level_126.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "levels/toolkit/turning_tiles.hpp"

namespace zv {

void Level126::Rotate() {
  if (!kit::TurnTileAndCheck(kit::TappedControl(engine()), kTargets)) return;
  kit::Hide(text1);
  kit::Show(text2);
}

}  // namespace zv
