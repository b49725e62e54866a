#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Two dials that turn a twelfth of a turn per tap. The dials are children 0 and
// 1 of one group; with the first upright (either way up) and the second on its
// side, the group's children 2 and 3 come out.
class Level10 : public Component {
 public:
  static constexpr float kStepDegrees = -30.0f;
  static constexpr float kUprightTolerance = 6.0f;

  static void Describe(FieldSet& f);

  void Rotate();
};

}  // namespace zv
