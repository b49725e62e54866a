#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A telescope that swings 25 degrees a tap, turning back past 130 and below 40
// degrees. Its parent holds four targets as children 0 to 3, at 125, 100, 75
// and 50 degrees: the one it points at (within 2 degrees) is marked, three
// times its size with its child 0 hidden; the others are plain.
class RotateTelescope : public Component {
 public:
  static constexpr float kStep = 25;
  static constexpr float kTurnBackAbove = 130;
  static constexpr float kTurnBackBelow = 40;
  static constexpr float kTargetAngles[4] = {125, 100, 75, 50};
  static constexpr float kAim = 2;

  Ref<GameObject> telescope;
  int a = 1;  // direction of the next swing

  static void Describe(FieldSet& f) {
    f.field("telescope", &RotateTelescope::telescope).op("Rotate", &RotateTelescope::Rotate);
  }

  void Rotate();
  void CheckCode(GameObject& scope);
};

}  // namespace zv
