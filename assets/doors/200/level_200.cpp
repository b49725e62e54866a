/*
 * Two handlers without state hide and show child 0 of the tapped control, so they must run as a
 * pair, press then release.
 */
#include "assets/doors/200/level_200.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level200::Describe(FieldSet& f) {
  f.op("Press", &Level200::Press).op("NotPressed", &Level200::NotPressed);
}

void Level200::Press() {
  kit::Hide(kit::Child(kit::TappedControl(engine()), 0));
}

void Level200::NotPressed() {
  kit::Show(kit::Child(kit::TappedControl(engine()), 0));
}

}  // namespace zv
