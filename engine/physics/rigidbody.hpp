#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"

namespace zv {

// A 3D body that the 2D world does not simulate: kinematic, carried wherever
// its object's transform is moved, so its position is the object's.
class Rigidbody : public Component {
 public:
  static void Describe(FieldSet&) {}

  Vec3 position() const { return gameObject().position(); }
};

}  // namespace zv
