#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

class Rigidbody2D;

// Door 66: keeps the 2D physics body of its own object from flying off. Faster
// than 8 world units per second up or down, it is slowed to 4 that way and
// stops moving sideways.
class Level66 : public Component {
 public:
  static constexpr float kLimit = 8;
  static constexpr float kSlowed = 4;

  static void Describe(FieldSet&) {}

  void Update() override;
};

}  // namespace zv
