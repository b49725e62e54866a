/*
 * Passes the tapped tile, the shared pictures and the two wanted names to CyclePairTile, and shows
 * the code once that call returns true.
 */
#include "assets/doors/116/level_116.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/picture_cycle.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level116::Describe(FieldSet& f) {
  f.field("images", &Level116::images)
      .field("code", &Level116::code)
      .op("changeSprite", &Level116::changeSprite);
}

void Level116::changeSprite() {
  if (CyclePairTile(kit::TappedControl(engine()), images, kFirst, kSecond)) kit::Show(code);
}

}  // namespace zv
