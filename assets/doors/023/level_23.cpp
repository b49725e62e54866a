/*
 * Each tap cycles the tapped button's picture through the shared list, then tests the first two
 * children of that button's parent. Nothing is remembered between taps: the pictures on show are
 * the whole state.
 */
#include "assets/doors/023/level_23.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/picture_cycle.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

// Compares by picture name. A button without an Image throws instead of counting as a mismatch.
bool Shows(GameObject& button, const char* picture) {
  const auto* image = button.GetComponent<Image>();
  if (!image) throw MissingReference("'" + button.Path() + "' has no picture");
  return image->picture.name == picture;
}

}  // namespace

void level23::Describe(FieldSet& f) {
  f.field("images", &level23::images)
      .field("code", &level23::code)
      .op("changeSprite", &level23::changeSprite);
}

void level23::changeSprite() {
  GameObject& tapped = kit::TappedControl(engine());
  auto* image = tapped.GetComponent<Image>();
  if (!image) throw MissingReference("'" + tapped.Path() + "' has no picture to change");
  CyclePicture(*image, images);

  GameObject* pair = tapped.parent();
  if (!pair) throw MissingReference("'" + tapped.Path() + "' has no pair of siblings");
  GameObject& first = kit::Child(*pair, 0);
  GameObject& second = kit::Child(*pair, 1);
  // Position matters: the two target pictures the other way round do not match.
  if (!Shows(first, kFirstTarget) || !Shows(second, kSecondTarget)) return;
  kit::Show(code);
  kit::Disable(first);
  kit::Disable(second);
}

}  // namespace zv
