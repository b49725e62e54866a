#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A spyglass that swings between two targets: from its resting angle it dips
// 25 degrees onto the first, then 50 degrees to and fro between the two. The
// target it points at is marked, three times its size with its child 0 hidden.
class Level206 : public Component {
 public:
  static constexpr float kFirstSwing = -25.0f;
  static constexpr float kSwing = 50.0f;
  static constexpr float kTurnBackBelow = 320.0f;

  Ref<GameObject> telescope;
  int a = 0;  // the side of the last swing: negative marks target 0, else target 1

  static void Describe(FieldSet& f);

  void Rotate();
  void CheckCode(GameObject& scope);
};

}  // namespace zv
