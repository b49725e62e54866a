/*
 * Counts each dial's taps in step with its drawn rotation and compares all four counts with the
 * target after every tap.
 */
#include "assets/doors/176/level_176.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level176::Describe(FieldSet& f) {
  f.field("code", &Level176::code).op("Rotate", &Level176::Rotate).op("Open", &Level176::Open);
}

void Level176::Rotate() {
  GameObject& dial = kit::TappedControl(engine());
  const int i = kit::NumberOf(dial);
  if (i < 0 || i >= kDials) throw MissingReference("no sign numbered " + std::to_string(i));
  int& steps = rotationCounter[static_cast<std::size_t>(i)];
  // Eight turns of -45 make a full circle, so the count wraps where the arrow does: a tap on 7
  // gives 0.
  steps = steps + 1 >= kSteps ? 0 : steps + 1;
  dial.SetLocalRotation(dial.localRotation() + kTurn);
  CheckCode(dial);
}

void Level176::Open() {
  kit::Show(kit::Child(kit::TappedControl(engine()), 0));
}

void Level176::CheckCode(GameObject& dial) {
  if (rotationCounter != correctCounter) return;
  kit::Show(code);
  GameObject* signs = dial.parent();
  if (!signs) throw MissingReference("'" + dial.Path() + "' has no group of signs");
  // The signs are reached through the tapped dial's parent, since the class holds no list of them.
  for (const auto& sign : signs->children()) kit::Disable(*sign);
}

}  // namespace zv
