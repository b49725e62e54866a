#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A camera that counts its snaps. The count goes to the integer parameter
// "position" of `photo`, whose own states decide what each snap brings.
class Level110 : public Component {
 public:
  Ref<Animator> photo;
  int count = 0;  // taps on the camera

  static void Describe(FieldSet& f);

  void CameraPressed();
};

}  // namespace zv
