/*
 * Steps a Box2D world and keeps it in agreement with the game objects its bodies stand for. Each
 * body carries a pointer to a BodyLink, which names the object and remembers the last agreed
 * position and angle. A fixed step copies moved objects into the world, simulates, then writes
 * awake non-static bodies back. The world also answers the event system's queries for the object
 * under a canvas point.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/event_system.hpp"

namespace zv {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}

BodyLink* LinkOf(b2Body* body) {
  return reinterpret_cast<BodyLink*>(body->GetUserData().pointer);
}

class PointQuery : public b2QueryCallback {
 public:
  explicit PointQuery(b2Vec2 p) : point_(p) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // Returning true continues the query. An edge shape never contains a point, so it cannot be
    // picked.
    if (!fixture->TestPoint(point_)) return true;
    found_ = LinkOf(fixture->GetBody())->object;
    return false;
  }
  GameObject* found() const { return found_; }

 private:
  b2Vec2 point_;
  GameObject* found_ = nullptr;
};

Vec2 WorldPlace(const BodyLink& link) {
  return link.object->position().xy() * (1.0f / link.unitsPerWorldUnit);
}

}  // namespace

float PlacementUnitsPerWorldUnit(const GameObject& obj) {
  return OutermostCanvas(obj) ? kCanvasUnitsPerWorldUnit : 1.0f;
}

PhysicsWorld2D::PhysicsWorld2D(Engine& engine, EventSystem& events)
    : world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
  engine.AddPhaseHook(Engine::Phase::FixedStep,
                      [this, &engine] { Step(engine.clock().fixedDeltaTime()); });
  events.SetWorldPicker([this](Vec2 canvasPoint) {
    return ColliderAt(canvasPoint * (1.0f / kCanvasUnitsPerWorldUnit));
  });
}

PhysicsWorld2D::~PhysicsWorld2D() = default;

Vec2 PhysicsWorld2D::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld2D::SetGravity(Vec2 g) {
  world_->SetGravity(ToB2(g));
}

int PhysicsWorld2D::bodyCount() const {
  return world_->GetBodyCount();
}

// `link.object` must be set, and `link` must stay at its address while the body lives, because the
// body stores a raw pointer to it.
b2Body* PhysicsWorld2D::CreateBody(BodyLink& link, BodyKind kind) {
  b2BodyDef def;
  def.type = kind == BodyKind::Dynamic     ? b2_dynamicBody
             : kind == BodyKind::Kinematic ? b2_kinematicBody
                                           : b2_staticBody;
  link.unitsPerWorldUnit = PlacementUnitsPerWorldUnit(*link.object);
  link.position = WorldPlace(link);
  link.angle = link.object->rotation();
  link.followsBody = kind != BodyKind::Static;
  def.position = ToB2(link.position);
  def.angle = link.angle * kRadiansPerDegree;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&link);
  return world_->CreateBody(&def);
}

void PhysicsWorld2D::DestroyBody(b2Body* body) {
  if (body) world_->DestroyBody(body);
}

void PhysicsWorld2D::PullFromObjects() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    BodyLink& link = *LinkOf(b);
    const Vec2 p = WorldPlace(link);
    const float angle = link.object->rotation();
    // The comparison is exact: only an object moved or turned since the last agreement overrides
    // its body.
    if (p == link.position && angle == link.angle) continue;
    link.position = p;
    link.angle = angle;
    b->SetTransform(ToB2(p), angle * kRadiansPerDegree);
  }
}

void PhysicsWorld2D::PushToObjects() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    BodyLink& link = *LinkOf(b);
    if (!link.followsBody || !b->IsAwake()) continue;
    GameObject& obj = *link.object;
    const b2Vec2 p = b->GetPosition();
    const float u = link.unitsPerWorldUnit;
    obj.SetPosition({p.x * u, p.y * u, obj.position().z});
    // Box2D angles are world angles: a body at 90° under a parent at 30° gets a local rotation of
    // 60°.
    const float parentAngle = obj.parent() ? obj.parent()->rotation() : 0.0f;
    obj.SetLocalRotation(b->GetAngle() / kRadiansPerDegree - parentAngle);
    // Read back through the object rather than from the body, so rounding in the conversion is not
    // taken for a move next step.
    link.position = WorldPlace(link);
    link.angle = obj.rotation();
  }
}

void PhysicsWorld2D::Step(float seconds) {
  PullFromObjects();
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  PushToObjects();
}

GameObject* PhysicsWorld2D::ColliderAt(Vec2 worldPoint) const {
  PointQuery query(ToB2(worldPoint));
  b2AABB box;
  box.lowerBound = ToB2(worldPoint);
  box.upperBound = ToB2(worldPoint);
  // The zero-size box finds candidates by their bounds; PointQuery then tests the true shape.
  world_->QueryAABB(&query, box);
  return query.found();
}

}  // namespace zv
