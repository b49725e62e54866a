/*
 * Turns the tapped dial, then checks both dials of its group, so they can be set in either order.
 * Nothing here hides the two children again once shown.
 */
#include "assets/doors/010/level_10.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level10::Describe(FieldSet& f) {
  f.op("Rotate", &Level10::Rotate);
}

void Level10::Rotate() {
  GameObject& dial = kit::TappedControl(engine());
  dial.SetLocalRotation(dial.localRotation() + kStepDegrees);
  GameObject* group = dial.parent();
  if (!group) throw MissingReference("'" + dial.Path() + "' is not in a group of dials");
  const float a0 = kit::Child(*group, 0).rotation();
  const float a1 = kit::Child(*group, 1).rotation();
  // The 6 degrees allowed around 0 are well under the 30-degree step, so a neighbouring position
  // cannot pass.
  const bool firstUpright = a0 == 180.0f || (a0 > -kUprightTolerance && a0 < kUprightTolerance);
  const bool secondOnItsSide = a1 == 90.0f || a1 == 270.0f;
  if (!firstUpright || !secondOnItsSide) return;
  kit::Show(kit::Child(*group, 2));
  kit::Show(kit::Child(*group, 3));
}

}  // namespace zv
