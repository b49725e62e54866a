/*
 * Passes each tap to kit::StepCounterRow with the shared counts and the target, and shows the
 * children of `door` only when that call returns true.
 */
#include "assets/doors/220/level_220.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level220::Describe(FieldSet& f) {
  f.field("buttons", &Level220::buttons)
      .field("door", &Level220::door)
      .op("buttonTapped", &Level220::buttonTapped);
}

void Level220::buttonTapped() {
  if (!kit::StepCounterRow(buttons, kit::TappedControl(engine()), count, kTarget, kHighest)) return;
  for (const auto& c : door->children()) kit::Show(*c);
}

}  // namespace zv
