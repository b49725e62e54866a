#include "assets/doors/116/level_116.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/picture_cycle.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level116::Describe(FieldSet& f) {
  f.field("images", &Level116::images)
      .field("code", &Level116::code)
      .op("changeSprite", &Level116::changeSprite);
}

namespace {

bool Shows(const GameObject& tile, const char* picture) {
  const auto* image = tile.GetComponent<Image>();
  return image && image->picture.name == picture;
}

}  // namespace

void Level116::changeSprite() {
  GameObject& tapped = kit::TappedControl(engine());
  auto* image = tapped.GetComponent<Image>();
  if (!image) throw MissingReference("'" + tapped.Path() + "' has no picture to change");
  CyclePicture(*image, images);

  // The pair is read off the tiles' common parent, whichever of the two moved.
  GameObject* pair = tapped.parent();
  if (!pair) throw MissingReference("'" + tapped.Path() + "' has no neighbour tile");
  GameObject& first = kit::Child(*pair, 0);
  GameObject& second = kit::Child(*pair, 1);
  if (!Shows(first, kFirst) || !Shows(second, kSecond)) return;
  kit::Show(code);
  kit::Disable(first);
  kit::Disable(second);
}

}  // namespace zv
