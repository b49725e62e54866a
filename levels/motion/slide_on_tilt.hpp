#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics/rigidbody.hpp"

namespace zv {

// Tilting the phone sideways slides the object along its own x axis, by the x
// acceleration × speed every physics step, while its body lies between
// x = -3 and x = 3 world units on the side it is sliding towards.
class SlideOnTilt : public Component {
 public:
  static constexpr float kLimit = 3.0f;

  float speed = 0.01f;
  Ref<Rigidbody> rb;

  static void Describe(FieldSet& f) { f.field("speed", &SlideOnTilt::speed); }

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace zv
