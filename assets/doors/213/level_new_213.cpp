/*
 * Advances the tapped bed's counter, sets the picture that goes with it and compares all four
 * counters with `correct`. ButtonPressed makes its checks before it touches the counter, so a
 * throw leaves counter and picture in step.
 */
#include "assets/doors/213/level_new_213.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelNew213::Describe(FieldSet& f) {
  f.field("sprites", &LevelNew213::sprites)
      .field("code", &LevelNew213::code)
      .op("ButtonPressed", &LevelNew213::ButtonPressed);
}

void LevelNew213::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= static_cast<int>(counter.size()))
    throw std::out_of_range(tapped.Path() + " is not one of the beds");
  if (sprites.size() < kCrops) throw std::runtime_error("LevelNew213 lacks its crop pictures");
  Image* image = tapped.GetComponent<Image>();
  if (!image) throw std::runtime_error(tapped.Path() + " has no picture to plant");
  int& v = counter[static_cast<std::size_t>(i)];
  // A bare bed at -1 goes to 0, so its first tap plants sprites[0]; from 3 the remainder brings it
  // back to 0.
  v = (v + 1) % kCrops;
  image->picture = sprites[static_cast<std::size_t>(v)];
  checkCode();
}

void LevelNew213::checkCode() {
  if (counter == correct) kit::Show(code);
}

}  // namespace zv
