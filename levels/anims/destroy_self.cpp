/*
 * Counts down by frame time while the object is shown, then destroys the object from Update.
 */
#include "levels/anims/destroy_self.hpp"

#include "engine/core/engine.hpp"

namespace zv {

void DestroySelf::OnEnable() {
  remaining = lifeTimeSeconds;
  started = true;
}

void DestroySelf::Update() {
  // Zero still counts as alive, so a lifetime of 0 survives one Update and goes in the next.
  if (remaining >= 0 && started) {
    remaining -= engine().clock().deltaTime();
    return;
  }
  engine().Destroy(&gameObject());
}

}  // namespace zv
