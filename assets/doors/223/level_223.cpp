/*
 * Steps the tapped peg to its next picture and shows the code when all eight counters equal
 * correctOrder. A peg's number picks its counter, and the counter's value picks its picture in
 * `sprites`.
 */
#include "assets/doors/223/level_223.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level223::Describe(FieldSet& f) {
  f.field("sprites", &Level223::sprites)
      .field("code", &Level223::code)
      .op("ButtonPressed", &Level223::ButtonPressed);
}

void Level223::ButtonPressed() {
  constexpr int kPictures = 4;
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= static_cast<int>(counter.size()))
    throw std::out_of_range("'" + tapped.Path() + "' is not one of the pegs");
  auto* image = tapped.GetComponent<Image>();
  if (!image) throw MissingReference("'" + tapped.Path() + "' has no picture to step");
  // The new step stays in a local until `sprites` is known to reach it, so a list that is too
  // short throws without moving the counter. From -1 the first tap gives 0, and 3 wraps to 0.
  const int v = (counter[static_cast<size_t>(i)] + 1) % kPictures;
  if (v >= static_cast<int>(sprites.size()))
    throw MissingReference("the pegs have only " + std::to_string(sprites.size()) + " pictures");
  counter[static_cast<size_t>(i)] = v;
  image->picture = sprites[static_cast<size_t>(v)];
  checkCode();
}

void Level223::checkCode() {
  if (counter == correctOrder) kit::Show(code);
}

}  // namespace zv
