/*
 * Passes a component's enabling and routine requests on to the engine of its owning object, naming
 * the component as the routines' owner so that they can be stopped together.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"

namespace zv {

Engine& Component::engine() const {
  return *owner_->engine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; OnActivated reads it later.
  if (owner_ && owner_->activeInHierarchy())
    if (Engine* e = owner_->engine()) e->OnEnabledChanged(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
  // Like the well-known engines, a routine cannot start on an inactive object.
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return 0;
  return engine().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
  if (owner_ && owner_->engine()) engine().routines().Stop(id);
}

void Component::StopAllCoroutines() {
  if (owner_ && owner_->engine()) engine().routines().StopAll(this);
}

namespace {
// `fn` is taken by value, so it lives in the coroutine's frame until the wait is over.
Routine DelayedCall(std::function<void()> fn, float seconds) {
  co_await WaitForSeconds{seconds};
  fn();
}
}  // namespace

void Component::Invoke(std::function<void()> fn, float seconds) {
  if (!owner_ || !owner_->engine() || destroyed_) return;
  engine().routines().Start(this, DelayedCall(std::move(fn), seconds), /*keepWhenInactive=*/true);
}

}  // namespace zv
