/*
 * Turns count wheels and shows the code when all four notch numbers match. Rotate updates the
 * number and the angle together and then calls CheckCode; Open just uncovers a child of the tapped
 * control.
 */
#include "assets/doors/166/level_166.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level166::Describe(FieldSet& f) {
  f.field("code", &Level166::code).op("Rotate", &Level166::Rotate).op("Open", &Level166::Open);
}

void Level166::Rotate() {
  GameObject& dial = kit::TappedControl(engine());
  const int i = kit::NumberOf(dial);
  if (i < 0 || i >= kWheels) throw MissingReference("no count wheel numbered " + std::to_string(i));
  int& notches = rotationCounter[static_cast<std::size_t>(i)];
  // The twelfth tap takes 11 to 0, and twelve turns of 30 degrees make a full circle, so number
  // and angle wrap together.
  notches = (notches + 1) % kNotches;
  dial.SetLocalRotation(dial.localRotation() + kTurnPerTap);
  CheckCode(dial);
}

void Level166::Open() {
  kit::Show(kit::Child(kit::TappedControl(engine()), 0));
}

void Level166::CheckCode(GameObject& dial) {
  if (rotationCounter != correctCounter) return;
  kit::Show(code);
  GameObject* wheels = dial.parent();
  if (!wheels) throw MissingReference("'" + dial.Path() + "' is not among the count wheels");
  for (const auto& wheel : wheels->children()) kit::Disable(*wheel);
}

}  // namespace zv
