/*
 * Steps the tapped button's picture, then compares the whole row with the order by picture name.
 * The picture changes before the check, so the tap that completes the row also opens it.
 */
#include "assets/doors/020/level_20.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/picture_cycle.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level20::Describe(FieldSet& f) {
  f.field("images", &Level20::images)
      .field("code", &Level20::code)
      .op("changeSprite", &Level20::changeSprite);
}

void Level20::changeSprite() {
  GameObject& tapped = kit::TappedControl(engine());
  auto* image = tapped.GetComponent<Image>();
  if (!image) throw MissingReference("'" + tapped.Path() + "' has no picture to change");
  CyclePicture(*image, images);

  GameObject* row = tapped.parent();
  if (!row) throw MissingReference("'" + tapped.Path() + "' has no row of siblings");
  std::size_t matching = 0;
  for (std::size_t k = 0; k < row->childCount(); ++k) {
    const auto* shown = row->child(k)->GetComponent<Image>();
    // A sibling without an Image, or beyond the end of order, never matches; one such child in the
    // row keeps the code hidden.
    if (shown && k < order.size() && shown->picture.name == order[k]) ++matching;
  }
  if (matching != row->childCount()) return;
  for (std::size_t k = 0; k < row->childCount(); ++k) kit::Disable(*row->child(k));
  kit::Show(code);
}

}  // namespace zv
