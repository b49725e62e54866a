/*
 * Matches the tapped thing's picture against the list and keeps the tally in the slider's value
 * itself, with no separate count. A wrong tap or either knob goes through resetGame, which zeroes
 * that value and enables the things again. Start has to run before the first tap, because it sets
 * the maximum that testColour compares with.
 */
#include "assets/doors/228/level_228.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level228::Describe(FieldSet& f) {
  f.field("sprites", &Level228::sprites)
      .field("displayImage", &Level228::displayImage)
      .field("panel", &Level228::panel)
      .field("code", &Level228::code)
      .field("slider", &Level228::slider)
      .op("testColour", &Level228::testColour)
      .op("nextImage", &Level228::nextImage)
      .op("prevImage", &Level228::prevImage)
      .op("resetGame", &Level228::resetGame);
}

void Level228::Start() {
  slider->maxValue = static_cast<float>(sprites.size());
  // The tally only counts; the player cannot drag it.
  slider->SetEnabled(false);
}

void Level228::testColour() {
  GameObject& thing = kit::TappedControl(engine());
  const Image* image = thing.GetComponent<Image>();
  if (!image) throw MissingReference("'" + thing.Path() + "' shows no picture");
  bool matched = false;
  // The loop runs on after a match, so a picture listed twice counts twice for one tap; the
  // maximum counts list entries too, duplicates included.
  for (const PictureRef& wanted : sprites) {
    if (wanted != image->picture) continue;
    matched = true;
    kit::Disable(thing);
    slider->SetValue(slider->value + 1);
  }
  if (!matched) resetGame();
  if (slider->value == slider->maxValue) kit::Show(code);
}

void Level228::resetGame() {
  slider->SetValue(0);
  for (const auto& thing : panel->children()) kit::Enable(*thing);
}

void Level228::nextImage() {
  // Comes before the range check, so a tap at the last slide unpacks everything even though the
  // slide stays.
  resetGame();
  if (displaycounter + 1 < static_cast<int>(sprites.size())) {
    ++displaycounter;
    ShowSlide();
  }
}

void Level228::prevImage() {
  resetGame();
  if (displaycounter - 1 >= 0) {
    --displaycounter;
    ShowSlide();
  }
}

void Level228::ShowSlide() {
  displayImage->picture = sprites[static_cast<std::size_t>(displaycounter)];
}

}  // namespace zv
