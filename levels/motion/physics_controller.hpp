#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace zv {

// Pushes a set of bodies: every push shows them, opens one boundary and closes
// another, so the first push lets the bodies out into their new bounds.
class PhysicsController : public Component {
 public:
  float ShakeForceMultiplier = 1;
  Ref<EdgeCollider2D> edgeCollider;   // switched off by every push
  Ref<EdgeCollider2D> edgeCollider2;  // switched on by every push
  std::vector<Ref<Rigidbody2D>> ShakingRigidBodies;

  static void Describe(FieldSet& f) {
    f.field("ShakeForceMultiplier", &PhysicsController::ShakeForceMultiplier)
        .field("edgeCollider", &PhysicsController::edgeCollider)
        .field("edgeCollider2", &PhysicsController::edgeCollider2)
        .field("ShakingRigidBodies", &PhysicsController::ShakingRigidBodies);
  }

  // Only x and y of the device acceleration push; each body gets its own random
  // strength between half and one and a half times.
  void ShakeRigidBodies(Vec3 acc);
};

}  // namespace zv
