/*
 * Ticks the registered animators from the engine's AfterUpdate hook. Code run by a tick may call
 * Add or Remove, so positions in the list stay fixed until the tick is done.
 */
#include "engine/anim/animation_system.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace zv {

AnimationSystem::AnimationSystem(Engine& engine) {
  engine.AddPhaseHook(Engine::Phase::AfterUpdate,
                      [this, &engine] { Tick(engine.clock().deltaTime()); });
}

void AnimationSystem::Add(Animator& animator) {
  // A second Add of the same animator is ignored, so that it does not advance twice a frame.
  if (std::find(live_.begin(), live_.end(), Ref<Animator>(&animator)) == live_.end())
    live_.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  auto it = std::find(live_.begin(), live_.end(), Ref<Animator>(&animator));
  if (it == live_.end()) return;
  // Slots stay while a tick walks the list; it compacts them afterwards.
  if (ticking_)
    *it = nullptr;
  else
    live_.erase(it);
}

void AnimationSystem::Tick(float deltaTime) {
  ticking_ = true;
  // Animators added during the walk land at or past n and wait. The list may move in memory as it
  // grows, hence indices instead of iterators.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = live_[i].get();
    if (a && !a->gameObject().destroyPending()) a->Tick(deltaTime);
  }
  ticking_ = false;
  std::erase(live_, nullptr);
}

std::size_t AnimationSystem::liveCount() const {
  return static_cast<std::size_t>(
      std::count_if(live_.begin(), live_.end(), [](const Ref<Animator>& a) { return bool(a); }));
}

}  // namespace zv
