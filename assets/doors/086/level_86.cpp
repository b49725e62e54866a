/*
 * Passes each tap, with the counters and their targets, to kit::StepCounterRow and shows code when
 * it returns true.
 */
#include "assets/doors/086/level_86.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level86::Describe(FieldSet& f) {
  f.field("buttons", &Level86::buttons)
      .field("code", &Level86::code)
      .op("buttonTapped", &Level86::buttonTapped);
}

void Level86::Start() {
  // Until this copy the targets are all 0, the same as untouched counters.
  correctOrder = kCorrectOrder;
}

void Level86::buttonTapped() {
  if (!kit::StepCounterRow(buttons, kit::TappedControl(engine()), count, correctOrder, kHighest))
    return;
  kit::Show(code);
}

}  // namespace zv
