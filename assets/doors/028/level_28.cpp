/*
 * Awake copies the wanted names into `order`; each tap then advances one frame's picture and has
 * CheckRow compare the whole row with that list by child index.
 */
#include "assets/doors/028/level_28.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

Image& ImageOf(GameObject& obj) {
  Image* image = obj.GetComponent<Image>();
  if (!image) throw MissingReference("'" + obj.Path() + "' has no image");
  return *image;
}

}  // namespace

void Level28::Describe(FieldSet& f) {
  f.field("images", &Level28::images)
      .field("code", &Level28::code)
      .op("changeSprite", &Level28::changeSprite);
}

void Level28::Awake() {
  order.assign(kOrder.begin(), kOrder.end());
}

void Level28::changeSprite() {
  GameObject& tapped = kit::TappedControl(engine());
  Image& image = ImageOf(tapped);
  // A picture that is set but not in the list matches neither branch below and stays as it is. The
  // end test comes first so that `shown + 1` is not formed from the end iterator.
  const auto shown = std::find(images.begin(), images.end(), image.picture);
  const bool last = shown != images.end() && shown + 1 == images.end();
  if (!image.picture || last) {
    // An empty frame starts at the first picture; `at` throws if the list is empty.
    image.picture = images.at(0);
  } else if (shown != images.end()) {
    image.picture = *(shown + 1);
  }
  if (GameObject* row = tapped.parent()) CheckRow(*row);
}

void Level28::CheckRow(GameObject& row) {
  const std::size_t frames = row.children().size();
  std::size_t matching = 0;
  for (std::size_t k = 0; k < frames; ++k) {
    // A row with more children than `order` has names throws here.
    if (ImageOf(kit::Child(row, static_cast<int>(k))).picture.name == order.at(k)) ++matching;
  }
  if (matching != frames) return;
  for (std::size_t k = 0; k < frames; ++k) kit::Disable(kit::Child(row, static_cast<int>(k)));
  kit::Show(code);
}

}  // namespace zv
