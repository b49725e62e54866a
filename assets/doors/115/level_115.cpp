/*
 * Blinks the tapped control, passes the tap to StepStage with both progress counters, and drops a
 * plank when that call reports a finished stage.
 */
#include "assets/doors/115/level_115.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/stage_sequence.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level115::Describe(FieldSet& f) {
  f.field("planks", &Level115::planks)
      .field("doorButton", &Level115::doorButton)
      .op("ButtonPressed", &Level115::ButtonPressed);
}

void Level115::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  StartCoroutine(kit::BlinkChild(Ref<GameObject>(&tapped)));
  // Read before StepStage can move it on: finishing the first stage takes numberCounter from 0 to
  // 1, but plank 0 must fall.
  const int done = numberCounter;
  if (!kit::StepStage({order1, order2, order3, order4}, n, numberCounter, counter)) return;
  kit::DropStagePlank(planks, done);
  if (numberCounter == kStages) kit::Show(doorButton);
}

}  // namespace zv
