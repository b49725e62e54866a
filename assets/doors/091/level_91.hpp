#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Two dials that turn a quarter turn per tap. The dials are children 0 and 1 of
// one group; once both stand at their target angles they lock and the group's
// child 2 shows.
class Level91 : public Component {
 public:
  static constexpr float kStepDegrees = -90.0f;

  int angle1 = 0;  // where child 0 must stand, in degrees
  int angle2 = 0;  // where child 1 must stand

  static void Describe(FieldSet& f);

  // Whether an angle read back from the engine, in [0, 360), is the whole
  // number of degrees `target` (360 counts as 0).
  static bool AtAngle(float angle, int target);

  void Rotate();
};

}  // namespace zv
