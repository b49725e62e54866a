/*
 * Three tap handlers act on the tapped control, its child or its parent, and keep nothing between
 * calls.
 */
#include "assets/doors/203/level_203.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level203::Describe(FieldSet& f) {
  f.op("buttonPressed", &Level203::buttonPressed)
      .op("OpenLid", &Level203::OpenLid)
      .op("frameFall", &Level203::frameFall);
}

void Level203::buttonPressed() {
  GameObject& wrapping = kit::TappedControl(engine());
  Image* image = wrapping.GetComponent<Image>();
  // Checked before the child is shown, so a control without an image throws with nothing changed.
  if (!image) throw MissingReference(wrapping.Path() + " has no image to clear");
  kit::Show(kit::Child(wrapping, 0));
  // Only the alpha goes: the wrapping stays a tap target over what it uncovered.
  image->SetAlpha(0.0f);
}

void Level203::OpenLid() {
  GameObject& clasp = kit::TappedControl(engine());
  GameObject* trunk = clasp.parent();
  if (!trunk) throw MissingReference(clasp.Path() + " is on no trunk");
  kit::PlayState(kit::AnimatorOf(*trunk), kLidOpen);
  // Only the clasp is hidden, and only after its parent's animator has been told to play.
  kit::Hide(clasp);
}

void Level203::frameFall() {
  kit::PlayState(kit::AnimatorOf(kit::TappedControl(engine())), kFrameFall);
}

}  // namespace zv
