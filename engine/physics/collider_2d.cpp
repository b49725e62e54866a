/*
 * Builds Box2D fixtures from the outlines a subclass supplies and takes them away again. Attach
 * picks the sibling Rigidbody2D's body or creates a static one, and the fixtures hang on whichever
 * it got; Detach and ForgetBody undo this according to who owns the body.
 */
#include "engine/physics/collider_2d.hpp"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace zv {
namespace {

// How much the object's placement stretches its own units into world units.
Vec2 WorldScale(const GameObject& obj) {
  const Affine m = obj.worldMatrix();
  const float perWorldUnit = PlacementUnitsPerWorldUnit(obj);
  return Vec2{std::hypot(m.a, m.b), std::hypot(m.c, m.d)} * (1.0f / perWorldUnit);
}

}  // namespace

void Collider2D::Attach() {
  // Drops earlier fixtures, so attaching again does not double the shape.
  Detach();
  PhysicsWorld2D& world = engine().services().physics();
  const Rigidbody2D* rb = GetComponent<Rigidbody2D>();
  body_ = rb ? rb->body() : nullptr;
  if (!body_) {
    // CreateBody reads `link_.object`, so it must be set first.
    link_.object = &gameObject();
    ownBody_ = world.CreateBody(link_, BodyKind::Static);
    body_ = ownBody_;
  }
  b2FixtureDef def;
  def.density = density;
  def.friction = friction;
  def.restitution = bounciness;
  const Vec2 scale = WorldScale(gameObject());
  std::vector<Outline> outlines;
  Outlines(outlines);
  for (const Outline& outline : outlines) {
    std::vector<b2Vec2> points;
    for (const Vec2 p : outline)
      points.push_back({(p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y});
    b2EdgeShape edge;
    b2PolygonShape polygon;
    if (points.size() == 2) {
      edge.SetTwoSided(points[0], points[1]);
      def.shape = &edge;
    } else if (points.size() >= 3 && points.size() <= b2_maxPolygonVertices) {
      polygon.Set(points.data(), static_cast<int>(points.size()));
      def.shape = &polygon;
    } else {
      continue;
    }
    // CreateFixture copies the shape, so the local shapes may go out of scope.
    fixtures_.push_back(body_->CreateFixture(&def));
  }
}

void Collider2D::Detach() {
  // A static body of its own takes its fixtures with it below; a shared one lives on, so they are
  // destroyed singly.
  if (body_ && body_ != ownBody_)
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
  if (ownBody_) engine().services().physics().DestroyBody(ownBody_);
  ownBody_ = body_ = nullptr;
}

// Only pointers are dropped, as destroying the body frees its fixtures.
void Collider2D::ForgetBody(const b2Body* body) {
  if (body_ != body || !body) return;
  fixtures_.clear();
  body_ = nullptr;
}

}  // namespace zv
