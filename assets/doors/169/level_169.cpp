/*
 * Each tap flips child 0 of the tapped control; its visibility is the only state, so no field has
 * to follow it.
 */
#include "assets/doors/169/level_169.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level169::Describe(FieldSet& f) {
  f.op("ButtonPressed", &Level169::ButtonPressed);
}

void Level169::ButtonPressed() {
  GameObject& inside = kit::Child(kit::TappedControl(engine()), 0);
  kit::SetShown(inside, !kit::IsShown(inside));
}

}  // namespace zv
