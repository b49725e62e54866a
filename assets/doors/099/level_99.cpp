/*
 * Trades the positions of the tapped square and blankPos, which remains the same object from tap
 * to tap.
 */
#include "assets/doors/099/level_99.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level99::Describe(FieldSet& f) {
  f.field("blankPos", &Level99::blankPos).op("SwapPositions", &Level99::SwapPositions);
}

void Level99::SwapPositions() {
  GameObject& square = kit::TappedControl(engine());
  GameObject& bare = *blankPos;
  // Saved first, because the next call overwrites it.
  const Vec3 was = square.position();
  square.SetPosition(bare.position());
  bare.SetPosition(was);
}

}  // namespace zv
