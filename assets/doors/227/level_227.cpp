/*
 * Advances the tapped tile's count and angle together, then compares all the counts with the
 * wanted ones after each tap.
 */
#include "assets/doors/227/level_227.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level227::Describe(FieldSet& f) {
  f.field("code", &Level227::code)
      .op("ButtonPressed", &Level227::ButtonPressed)
      .op("checkCode", &Level227::checkCode);
}

void Level227::ButtonPressed() {
  GameObject& tile = kit::TappedControl(engine());
  // A tile's place on the board decides its count, whatever it is called.
  const int i = tile.siblingIndex();
  if (i < 0 || i >= kTiles) throw MissingReference("no tile at place " + std::to_string(i));
  int& steps = counter[static_cast<std::size_t>(i)];
  steps = (steps + 1) % kSteps;
  tile.SetLocalRotation(tile.localRotation() + kTurnPerTap);
  checkCode();
}

void Level227::checkCode() {
  // The arrays compare element by element, so one tile that is off keeps the code hidden. Counts
  // start at 0, so place 4, which wants 2, matches after 2, 6 or 10 taps.
  if (counter == correct) kit::Show(code);
}

}  // namespace zv
