#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Quarter-turn tiles: children 0 to 3 of a group are tiles, each with its own
// button inside; a tap turns the tapped button's tile a quarter turn clockwise.
// With the tiles at 90, 180, 270 and 0 degrees, in that order, child 4 of the
// group is shown, and it stays shown.
class RotateButton : public Component {
 public:
  static constexpr float kTargets[4] = {90, 180, 270, 0};

  static void Describe(FieldSet& f) { f.op("Rotate", &RotateButton::Rotate); }

  void Rotate();
  void CheckCode(GameObject& tile);
};

}  // namespace zv
