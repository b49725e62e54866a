/*
 * Pulls are judged by `StepStage` against four lists, and a plank falls whenever one is completed.
 */
#include "assets/doors/147/level_147.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/stage_sequence.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level147::Describe(FieldSet& f) {
  f.field("planks", &Level147::planks)
      .field("doorButton", &Level147::doorButton)
      .op("ButtonPressed", &Level147::ButtonPressed);
}

void Level147::ButtonPressed() {
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  // Keeps the index of the stage in play, since a completed stage advances `numberCounter`:
  // finishing the first must drop plank 0, not 1.
  const int done = numberCounter;
  if (!kit::StepStage({order1, order2, order3, order4}, n, numberCounter, counter)) return;
  kit::DropStagePlank(planks, done);
  if (done == kStages - 1) kit::Show(doorButton);
}

}  // namespace zv
