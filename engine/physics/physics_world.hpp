#pragma once

#include <memory>

#include "engine/core/math.hpp"

class b2Body;
class b2World;

namespace zv {

class Engine;
class EventSystem;
class GameObject;

enum class BodyKind { Static, Kinematic, Dynamic };

// What a physics body knows of the object it stands for. The component that made
// the body owns this and hands its address to the body, so the world can move
// bodies after their objects and objects after their bodies.
// How many of the object's placement units make one world unit of the physics:
// canvas units under a canvas, 1 elsewhere.
float PlacementUnitsPerWorldUnit(const GameObject& obj);

struct BodyLink {
  GameObject* object = nullptr;
  bool followsBody = false;     // dynamic and kinematic bodies move their object
  Vec2 position{};              // where the object was at the last sync, in world units
  float unitsPerWorldUnit = 1;  // its placement units per world unit
  float angle = 0;              // its world z rotation then, in degrees
};

// The 2D physics of the world, in world units with gravity pointing down the
// screen. A body under a canvas takes part in the same units: its canvas
// placement is read through the camera's scale, so a level panel's pieces fall
// and collide as they would in the world. It steps once per fixed step of the
// engine, after the behaviours' FixedUpdate: bodies whose objects were moved by
// a script jump there first, and afterwards objects follow their moving bodies.
// Behind the canvases, the pointer reaches objects through their colliders.
class PhysicsWorld2D {
 public:
  static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

  // Steps in the engine's fixed steps and shows colliders to the pointer.
  PhysicsWorld2D(Engine& engine, EventSystem& events);
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  void Step(float seconds);
  // The object of a collider covering the world point (null when none does).
  GameObject* ColliderAt(Vec2 worldPoint) const;
  int bodyCount() const;

  // For the body and collider components: a body placed at its object.
  b2Body* CreateBody(BodyLink& link, BodyKind kind);
  void DestroyBody(b2Body* body);

 private:
  void PullFromObjects();
  void PushToObjects();

  std::unique_ptr<b2World> world_;
};

}  // namespace zv
