/*
 * Each tap flips one switch, and the pair is then compared with the next state in `order`. The
 * shown children hold the real state; `buttonNumber1` and `buttonNumber2` are copies, read again
 * every frame and after each flip.
 */
#include "assets/doors/136/level_136.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level136::Describe(FieldSet& f) {
  f.field("buttons", &Level136::buttons)
      .field("slider", &Level136::slider)
      .field("planks", &Level136::planks)
      .field("doorButton", &Level136::doorButton)
      .op("ButtonPressed", &Level136::ButtonPressed);
}

void Level136::ReadSwitches() {
  if (buttons.size() < 2) throw MissingReference("Level136 needs two switches");
  buttonNumber1 = kit::IsShown(kit::Child(buttons[0], 1)) ? 1 : 0;
  buttonNumber2 = kit::IsShown(kit::Child(buttons[1], 1)) ? 1 : 0;
}

void Level136::Update() {
  ReadSwitches();
}

void Level136::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  ++counter;
  GameObject& on = kit::Child(tapped, 1);
  kit::SetShown(on, !kit::IsShown(on));
  // The copies must be refreshed here, or the comparison would use the switches as they stood
  // before this tap.
  ReadSwitches();
  if (numberCounter < kStates) {
    // States lie in `order` as pairs: with one state reached, k is 2 and the switches must read 0
    // and 1.
    const auto k = static_cast<std::size_t>(2 * numberCounter);
    if (buttonNumber1 == order[k] && buttonNumber2 == order[k + 1]) {
      ++numberCounter;
    } else if (counter % 2 == 0) {
      numberCounter = 0;
      counter = 0;
    }
  }
  // Once every state is reached the comparison stops, and with it the resets:
  // later presses only toggle the switches and drop the plank again.
  slider->value = static_cast<float>(numberCounter);
  if (slider->value != slider->maxValue) return;
  if (planks.empty() || !planks[0]) throw MissingReference("Level136 has no plank");
  kit::PlayState(kit::AnimatorOf(*planks[0]), kit::kPlankFall);
  kit::Show(doorButton);
}

}  // namespace zv
