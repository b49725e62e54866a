#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics_world.hpp"

class b2Fixture;

namespace zv {

// The shape of its object in the 2D physics, present exactly while the
// component is live: hiding the object takes the shape out of the world and
// showing it puts it back. It shapes the Rigidbody2D on the same object, or else
// stands still as a static boundary of its own. The shape is made in the
// object's scale when it goes live.
class Collider2D : public Component {
 public:
  Vec2 offset{};
  float density = 1;
  float friction = 0.4f;
  float bounciness = 0;

  static void Describe(FieldSet& f) {
    f.field("offset", &Collider2D::offset)
        .field("density", &Collider2D::density)
        .field("friction", &Collider2D::friction)
        .field("bounciness", &Collider2D::bounciness);
  }

  bool inWorld() const { return !fixtures_.empty(); }

  void OnEnable() override { Attach(); }
  void OnDisable() override { Detach(); }

  // For Rigidbody2D: move the shape onto the right body, and let go of a body
  // that is about to be destroyed along with the fixtures on it.
  void Attach();
  void ForgetBody(const b2Body* body);

 protected:
  // Convex polygons, or two-point segments, in the object's own units around
  // its origin (the offset is added for them).
  using Outline = std::vector<Vec2>;
  virtual void Outlines(std::vector<Outline>& out) const = 0;

 private:
  void Detach();

  std::vector<b2Fixture*> fixtures_;
  b2Body* body_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body when no Rigidbody2D carries the shape
  BodyLink link_;
};

}  // namespace zv
