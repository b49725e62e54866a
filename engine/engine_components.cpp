/*
 * Binds the engine's component classes to the text names under which a ComponentRegistry holds
 * them. One function makes one call per class and keeps no state, so the registry passed in is the
 * only thing changed.
 */
#include "engine/engine_components.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/destroy_after.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/edge_collider_2d.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// Each name is spelled exactly like its class. Collider2D is absent because it is abstract; its
// box and edge subclasses are entered instead.
void RegisterEngineComponents(ComponentRegistry& r) {
  r.Register<Animator>("Animator");
  r.Register<AudioSource>("AudioSource");
  r.Register<BoxCollider2D>("BoxCollider2D");
  r.Register<Button>("Button");
  r.Register<Canvas>("Canvas");
  r.Register<DestroyAfter>("DestroyAfter");
  r.Register<EdgeCollider2D>("EdgeCollider2D");
  r.Register<Image>("Image");
  r.Register<Rigidbody>("Rigidbody");
  r.Register<Rigidbody2D>("Rigidbody2D");
  r.Register<ScrollRect>("ScrollRect");
  r.Register<Scrollbar>("Scrollbar");
  r.Register<Slider>("Slider");
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<Text>("Text");
}

}  // namespace zv
