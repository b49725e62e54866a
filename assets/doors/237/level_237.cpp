#include "assets/doors/237/level_237.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level237::Describe(FieldSet& f) {
  f.field("code", &Level237::code).op("pressed", &Level237::pressed);
}

void Level237::pressed() {
  GameObject& dial = kit::TappedControl(engine());
  const int positions = kit::NumberOf(dial);
  const int i = dial.siblingIndex();
  if (i < 0 || i >= kDials)
    throw MissingReference("no time-lock knob at place " + std::to_string(i));
  int& steps = counter[static_cast<std::size_t>(i)];
  ++steps;
  // A knob named 0 has no positions to step through: it stays put and its
  // count only grows, so it can never read zero again.
  if (positions != 0 && steps == positions) steps = 0;
  Rotate(positions == 0 ? 0.0f : -static_cast<float>(360 / positions), dial);
  checkCode(dial);
}

void Level237::Rotate(float angle, GameObject& dial) {
  dial.SetLocalRotation(dial.localRotation() + angle);
}

void Level237::checkCode(GameObject& dial) {
  for (const int steps : counter) {
    if (steps != 0) return;
  }
  kit::Show(code);
  GameObject* plate = dial.parent();
  if (!plate) throw MissingReference("'" + dial.Path() + "' is on no lock plate");
  for (int k = 0; k < kDials; ++k) kit::Disable(kit::Child(*plate, k));
}

}  // namespace zv
