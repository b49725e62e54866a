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
  // Limits and steps are in world units also for a piece of a level panel, which
  // is placed in canvas units: otherwise it could slide no more than a few dots.
  GameObject& obj = gameObject();
  const float perWorldUnit = PlacementUnitsPerWorldUnit(obj);
  // The limits hold the position before the move, so a slide may overshoot by one step.
  const float x = rb->position().x / perWorldUnit;
  if (!((ax < 0 && x > -kLimit) || (ax > 0 && x < kLimit))) return;
  const float rad = obj.rotation() * std::numbers::pi_v<float> / 180.0f;
  const float d = ax * speed * perWorldUnit;
  const Vec3 p = obj.position();
  obj.SetPosition({p.x + std::cos(rad) * d, p.y + std::sin(rad) * d, p.z});
}

}  // namespace zv
