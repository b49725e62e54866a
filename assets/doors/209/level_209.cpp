/*
 * A tap moves one control's picture on through the shared list, then checks the pair it belongs
 * to. Checkcode takes the parent, so the check is the same whichever of the two was tapped.
 */
#include "assets/doors/209/level_209.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/picture_cycle.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

bool Shows(const GameObject& control, const char* picture) {
  const auto* image = control.GetComponent<Image>();
  // A control without an image counts as not matching and raises no error.
  return image && image->picture.name == picture;
}

}  // namespace

void Level209::Describe(FieldSet& f) {
  f.field("images", &Level209::images)
      .field("code", &Level209::code)
      .field("ques", &Level209::ques)
      .op("changeSprite", &Level209::changeSprite);
}

void Level209::changeSprite() {
  GameObject& tapped = kit::TappedControl(engine());
  auto* image = tapped.GetComponent<Image>();
  if (!image) throw MissingReference("'" + tapped.Path() + "' has no picture to change");
  CyclePicture(*image, images);
  GameObject* pair = tapped.parent();
  if (!pair) throw MissingReference("'" + tapped.Path() + "' has no partner");
  Checkcode(*pair);
}

void Level209::Checkcode(GameObject& pair) {
  GameObject& first = kit::Child(pair, 0);
  GameObject& second = kit::Child(pair, 1);
  // The places matter: the same two pictures the other way round do not match.
  if (!Shows(first, kFirst) || !Shows(second, kSecond)) return;
  kit::Show(code);
  kit::Hide(ques);
  kit::Disable(first);
  kit::Disable(second);
}

}  // namespace zv
