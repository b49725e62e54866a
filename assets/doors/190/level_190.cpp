/*
 * Turns the tapped slat, counts its step and checks all eight counts; a full match shows the code
 * and disables every slat in the screen.
 */
#include "assets/doors/190/level_190.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level190::Describe(FieldSet& f) {
  f.field("code", &Level190::code).op("Rotate", &Level190::Rotate);
}

void Level190::Rotate() {
  GameObject& dial = kit::TappedControl(engine());
  const int i = kit::NumberOf(dial);
  if (i < 0 || i >= kSlats) throw MissingReference("no lattice slat numbered " + std::to_string(i));
  int& steps = rotationCounter[static_cast<std::size_t>(i)];
  // Four taps of -45 turn a slat by 180, where it looks as it did, so the count goes from 3 to 0
  // while the rotation itself keeps running on.
  steps = (steps + 1) % kSteps;
  dial.SetLocalRotation(dial.localRotation() + kTurnPerTap);
  CheckCode(dial);
}

void Level190::CheckCode(GameObject& dial) {
  if (rotationCounter != correctCounter) return;
  kit::Show(code);
  GameObject* screen = dial.parent();
  if (!screen) throw MissingReference("'" + dial.Path() + "' is not in the lattice screen");
  for (const auto& slat : screen->children()) kit::Disable(*slat);
}

}  // namespace zv
