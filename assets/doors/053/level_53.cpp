/*
 * Each tap passes the counters and their targets to the toolkit's row step, and the code shows
 * when that returns true.
 */
#include "assets/doors/053/level_53.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level53::Describe(FieldSet& f) {
  f.field("buttons", &Level53::buttons)
      .field("code", &Level53::code)
      .op("buttonTapped", &Level53::buttonTapped);
}

void Level53::Start() {
  // Until this copy the targets are all 0, just like the untouched counts.
  correctOrder = kCorrectOrder;
}

void Level53::buttonTapped() {
  if (!kit::StepCounterRow(buttons, kit::TappedControl(engine()), count, correctOrder, kHighest))
    return;
  kit::Show(code);
}

}  // namespace zv
