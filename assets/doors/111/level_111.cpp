/*
 * Blinks the tapped control, then lets StepStage judge the tap against the order under way; a
 * finished stage drops its plank, and the last also shows the button.
 */
#include "assets/doors/111/level_111.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/stage_sequence.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level111::Describe(FieldSet& f) {
  f.field("planks", &Level111::planks)
      .field("doorButton", &Level111::doorButton)
      .op("ButtonPressed", &Level111::ButtonPressed);
}

void Level111::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  StartCoroutine(kit::BlinkChild(Ref<GameObject>(&tapped)));
  if (numberCounter >= kStages) return;
  if (!kit::StepStage({order1, order2, order3, order4}, n, numberCounter, counter)) return;
  // numberCounter has already moved on here, so the finished stage is one behind: 1 after the
  // first stage gives plank 0.
  const int done = numberCounter - 1;
  kit::DropStagePlank(planks, done);
  if (numberCounter == kStages) kit::Show(doorButton);
}

}  // namespace zv
