/*
 * Steps the tapped sunflower's picture, then tests the four counts against correctOrder. A control
 * numbered outside 0 to 3 throws before `count` is indexed.
 */
#include "assets/doors/216/level_216.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/picture_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level216::Describe(FieldSet& f) {
  f.field("sprites", &Level216::sprites)
      .field("code", &Level216::code)
      .op("ButtonPressed", &Level216::ButtonPressed);
}

void Level216::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= kFlowers)
    throw MissingReference("'" + tapped.Path() + "' is not one of the four sunflowers");
  kit::StepPicture(tapped, count[static_cast<std::size_t>(i)], sprites, kTurns);
  checkCode();
}

void Level216::checkCode() {
  // The code is only ever shown here, so turning a head away afterwards does not hide it.
  if (kit::AllOnTarget(count, correctOrder)) kit::Show(code);
}

}  // namespace zv
