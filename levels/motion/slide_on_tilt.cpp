#include "levels/motion/slide_on_tilt.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"

namespace zv {

void SlideOnTilt::Start() {
  rb = GetComponent<Rigidbody>();
}

void SlideOnTilt::FixedUpdate() {
  const float ax = engine().services().input().acceleration().x;
  // The limits hold the position before the move, so a slide may overshoot by one step.
  const float x = rb->position().x;
  if (!((ax < 0 && x > -kLimit) || (ax > 0 && x < kLimit))) return;
  GameObject& obj = gameObject();
  const float rad = obj.rotation() * std::numbers::pi_v<float> / 180.0f;
  const float d = ax * speed;
  const Vec3 p = obj.position();
  obj.SetPosition({p.x + std::cos(rad) * d, p.y + std::sin(rad) * d, p.z});
}

}  // namespace zv
