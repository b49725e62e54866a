#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_world.hpp"

namespace zv {

// A moving 2D body for its object: dynamic (gravity, impulses, collisions) or
// kinematic (moved by its velocity only). The colliders on the same object give
// it its shape and mass. The body exists while the component is live: before
// that (or after) a push is lost, the velocity reads zero and the position is
// the object's.
class Rigidbody2D : public Component {
 public:
  bool kinematic = false;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool fixedRotation = false;

  static void Describe(FieldSet& f) {
    f.field("kinematic", &Rigidbody2D::kinematic)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("fixedRotation", &Rigidbody2D::fixedRotation);
  }

  // An instantaneous push at the centre of mass, in mass × world units per second.
  void AddImpulse(Vec2 impulse);
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  Vec2 position() const;  // the body's world position, in world units
  b2Body* body() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReattachColliders();

  b2Body* body_ = nullptr;
  BodyLink link_;
};

}  // namespace zv
