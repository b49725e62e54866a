/*
 * Finds a controller's states and parameters by name and a state's clip by index; a failed lookup
 * gives -1 or null, which the callers must test.
 */
#include "engine/anim/animator_controller.hpp"

namespace zv {

int AnimatorController::FindState(const std::string& stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& paramName) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == paramName) return static_cast<int>(i);
  return -1;
}

const AnimationClip* AnimatorController::ClipOf(int state) const {
  // An Animator that has entered no state asks with -1 and gets null, as for a state without a
  // clip.
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  const int clip = states[static_cast<std::size_t>(state)].clip;
  return clip < 0 ? nullptr : &clips[static_cast<std::size_t>(clip)];
}

}  // namespace zv
