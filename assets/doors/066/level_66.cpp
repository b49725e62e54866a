/*
 * On each update, a vertical speed beyond the limit replaces the whole velocity: 10 up becomes 4
 * up, while exactly 8 stays.
 */
#include "assets/doors/066/level_66.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace zv {

void Level66::Update() {
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  if (!body) return;
  const float vy = body->velocity().y;
  if (vy > kLimit) body->SetVelocity({0, kSlowed});
  if (vy < -kLimit) body->SetVelocity({0, -kSlowed});
}

}  // namespace zv
