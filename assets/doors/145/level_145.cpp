/*
 * Taps run through `StepStage`, and each finished stage drops its own plank.
 */
#include "assets/doors/145/level_145.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/stage_sequence.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level145::Describe(FieldSet& f) {
  f.field("planks", &Level145::planks)
      .field("doorButton", &Level145::doorButton)
      .op("ButtonPressed", &Level145::ButtonPressed);
}

void Level145::ButtonPressed() {
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  // Saved before the call because `StepStage` moves `numberCounter` on; the plank and the
  // last-stage test need the stage just finished.
  const int done = numberCounter;
  if (!kit::StepStage({order1, order2, order3, order4}, n, numberCounter, counter)) return;
  kit::DropStagePlank(planks, done);
  if (done == kStages - 1) kit::Show(doorButton);
}

}  // namespace zv
