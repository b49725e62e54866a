/*
 * Starts a delayed call that queues the owning object's destruction.
 */
#include "engine/core/destroy_after.hpp"

#include "engine/core/engine.hpp"

namespace zv {

void DestroyAfter::Start() {
  Invoke([this] { engine().Destroy(&gameObject()); }, seconds);
}

}  // namespace zv
