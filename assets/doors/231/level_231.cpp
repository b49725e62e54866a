/*
 * Steps the tapped keyhole to its next picture and compares the three indices with the wanted
 * ones. The checks all come before the count changes, so a throw leaves the counts and pictures as
 * they were.
 */
#include "assets/doors/231/level_231.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level231::Describe(FieldSet& f) {
  f.field("sprites", &Level231::sprites)
      .field("code", &Level231::code)
      .op("ButtonPressed", &Level231::ButtonPressed);
}

void Level231::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= static_cast<int>(counter.size()))
    throw std::out_of_range(tapped.Path() + " is not one of the keyholes");
  if (sprites.size() < kKeys) throw std::runtime_error("Level231 lacks its key pictures");
  Image* image = tapped.GetComponent<Image>();
  if (!image) throw std::runtime_error(tapped.Path() + " has no picture for its key");
  int& v = counter[static_cast<std::size_t>(i)];
  // The first tap takes -1 to 0, the first picture; a tap at 4 gives 0 again, so the empty state
  // never comes back.
  v = (v + 1) % kKeys;
  image->picture = sprites[static_cast<std::size_t>(v)];
  checkCode();
}

void Level231::checkCode() {
  if (counter == correct) kit::Show(code);
}

}  // namespace zv
