#include "assets/doors/144/level_144.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level144::Describe(FieldSet& f) {
  f.field("planks", &Level144::planks)
      .field("doorButton", &Level144::doorButton)
      .op("ButtonPressed", &Level144::ButtonPressed);
}

void Level144::ButtonPressed() {
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  if (numberCounter >= kStages) return;
  const std::vector<int>& seq = orders[static_cast<std::size_t>(numberCounter)];
  // A wrong pump is not the first of a new try: the formula starts again after it.
  counter = n == seq.at(static_cast<std::size_t>(counter)) ? counter + 1 : 0;
  if (counter < static_cast<int>(seq.size())) return;
  counter = 0;
  const int done = numberCounter++;
  kit::PlayState(kit::AnimatorOf(*planks.at(static_cast<std::size_t>(done))), kit::kPlankFall);
  if (numberCounter == kStages) kit::Show(doorButton);
}

}  // namespace zv
