/*
 * Passes each tap to StepFaceRow and drops the plank on a full match. The target 4, asked of the
 * first and last hooks, is child 3, since 0 means an empty hook.
 */
#include "assets/doors/185/level_185.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level185::Describe(FieldSet& f) {
  f.field("buttons", &Level185::buttons)
      .field("plank", &Level185::plank)
      .field("DoorButton", &Level185::DoorButton)
      .op("buttonTapped", &Level185::buttonTapped);
}

void Level185::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kWhisks))
    return;
  kit::DropThePlank(plank, DoorButton);
}

}  // namespace zv
