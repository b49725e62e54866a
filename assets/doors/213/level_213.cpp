/*
 * Toggles child 0 of whichever control the engine reports as tapped; it keeps no state, so one
 * component can serve several controls.
 */
#include "assets/doors/213/level_213.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level213::Describe(FieldSet& f) {
  f.op("Press", &Level213::Press).op("NotPressed", &Level213::NotPressed);
}

void Level213::Press() {
  kit::Hide(kit::Child(kit::TappedControl(engine()), 0));
}

void Level213::NotPressed() {
  kit::Show(kit::Child(kit::TappedControl(engine()), 0));
}

}  // namespace zv
