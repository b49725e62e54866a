#include "levels/motion/physics_controller.hpp"

#include <cmath>
#include <random>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void PhysicsController::ShakeRigidBodies(Vec3 acc) {
  // Both ends included: the largest float past 1.5 is left out of the draw.
  std::uniform_real_distribution<float> strength(0.5f, std::nextafter(1.5f, 2.0f));
  for (const Ref<Rigidbody2D>& body : ShakingRigidBodies) {
    kit::Show(body->gameObject());
    kit::Hide(edgeCollider->gameObject());
    const float r = strength(engine().random());
    body->AddImpulse({acc.x * ShakeForceMultiplier * r, acc.y * ShakeForceMultiplier * r});
    kit::Show(edgeCollider2->gameObject());
  }
}

}  // namespace zv
