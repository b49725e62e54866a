#include "levels/motion/slide_on_tilt.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"

namespace zv {

void SlideOnTilt::Start() {
  rb = GetComponent<Rigidbody>();
}

void SlideOnTilt::FixedUpdate() {
  const float ax = engine().services().input().acceleration().x;
  // Limits and steps are in world units, also for a piece of a level panel,
  // which is placed in canvas units. The limits hold the position before the
  // move, so a slide may overshoot by one step.
  GameObject& obj = gameObject();
  const float units = PlacementUnitsPerWorldUnit(obj);
  const float x = rb->position().x / units;
  if (!((ax < 0 && x > -kLimit) || (ax > 0 && x < kLimit))) return;
  const float rad = obj.rotation() * std::numbers::pi_v<float> / 180.0f;
  const float d = ax * speed * units;
  const Vec3 p = obj.position();
  obj.SetPosition({p.x + std::cos(rad) * d, p.y + std::sin(rad) * d, p.z});
}

}  // namespace zv
