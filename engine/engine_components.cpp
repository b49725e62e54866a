#include "engine/engine_components.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

void RegisterEngineComponents(ComponentRegistry& r) {
  r.Register<Animator>("Animator");
  r.Register<AudioSource>("AudioSource");
  r.Register<Canvas>("Canvas");
  r.Register<Image>("Image");
  r.Register<Text>("Text");
}

}  // namespace zv
