/*
 * Ties a Box2D body to the time the component is enabled: enabling creates and tunes it, disabling
 * destroys it, and both end by having the object's enabled colliders attach again.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include <box2d/box2d.h>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/physics/collider_2d.hpp"

namespace zv {

void Rigidbody2D::OnEnable() {
  link_.object = &gameObject();
  body_ = engine().services().physics().CreateBody(
      link_, kinematic ? BodyKind::Kinematic : BodyKind::Dynamic);
  // This class copies its fields into the body only here, so changing one while enabled does not
  // reach the live body.
  body_->SetGravityScale(gravityScale);
  body_->SetLinearDamping(linearDrag);
  body_->SetAngularDamping(angularDrag);
  body_->SetFixedRotation(fixedRotation);
  ReattachColliders();
}

void Rigidbody2D::OnDisable() {
  // Cleared first, so body() already returns null while the colliders forget the old body and
  // attach again.
  b2Body* gone = body_;
  body_ = nullptr;
  // The colliders' fixtures die with the body; the ones still live stand alone.
  for (auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get())) collider->ForgetBody(gone);
  engine().services().physics().DestroyBody(gone);
  ReattachColliders();
}

void Rigidbody2D::ReattachColliders() {
  for (auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get());
        collider && collider->isActiveAndEnabled())
      collider->Attach();
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  // The true wakes a sleeping body, which would otherwise ignore the impulse.
  if (body_) body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return {};
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return gameObject().position().xy();
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

}  // namespace zv
