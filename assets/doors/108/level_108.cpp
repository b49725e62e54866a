/*
 * Hands each tap to CyclePairTile with the picture list and the two wanted names, and shows the
 * code when that call returns true.
 */
#include "assets/doors/108/level_108.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/picture_cycle.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level108::Describe(FieldSet& f) {
  f.field("images", &Level108::images)
      .field("code", &Level108::code)
      .op("changeSprite", &Level108::changeSprite);
}

void Level108::changeSprite() {
  if (CyclePairTile(kit::TappedControl(engine()), images, kFirst, kSecond)) kit::Show(code);
}

}  // namespace zv
