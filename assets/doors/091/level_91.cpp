#include "assets/doors/091/level_91.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level91::Describe(FieldSet& f) {
  f.field("angle1", &Level91::angle1)
      .field("angle2", &Level91::angle2)
      .op("Rotate", &Level91::Rotate);
}

bool Level91::AtAngle(float angle, int target) {
  // Quarter turns add up exactly in floats, but a parent turned by hand in the
  // scene may leave a crumb; half a degree is far below any step of the dials.
  const float d = std::fmod(std::fabs(angle - static_cast<float>(target)), 360.0f);
  return d < 0.5f || d > 359.5f;
}

void Level91::Rotate() {
  GameObject& dial = kit::TappedControl(engine());
  dial.SetLocalRotation(dial.localRotation() + kStepDegrees);
  GameObject* group = dial.parent();
  if (!group) throw MissingReference("'" + dial.Path() + "' is not in a group of dials");
  GameObject& first = kit::Child(*group, 0);
  GameObject& second = kit::Child(*group, 1);
  if (!AtAngle(first.rotation(), angle1) || !AtAngle(second.rotation(), angle2)) return;
  kit::Disable(first);
  kit::Disable(second);
  kit::Show(kit::Child(*group, 2));
}

}  // namespace zv
