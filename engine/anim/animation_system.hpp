#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/object.hpp"

namespace zv {

class Animator;
class Engine;

// Plays every enabled Animator once a frame, after the frame's Updates, with
// the scaled frame time, so that scripts' changes in Update show the same frame.
class AnimationSystem {
 public:
  explicit AnimationSystem(Engine& engine);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Advances the animators enabled when the call began; one enabled during
  // the call starts with the next.
  void Tick(float deltaTime);
  std::size_t liveCount() const;

 private:
  std::vector<Ref<Animator>> live_;
  bool ticking_ = false;
};

}  // namespace zv
