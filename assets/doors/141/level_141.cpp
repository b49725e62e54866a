/*
 * Each tap goes to `StepFaceRow` along with the current and the wanted counts, and the code shows
 * only when that call returns true.
 */
#include "assets/doors/141/level_141.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level141::Describe(FieldSet& f) {
  f.field("buttons", &Level141::buttons)
      .field("Code", &Level141::Code)
      .op("buttonTapped", &Level141::buttonTapped);
}

void Level141::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kMarks)) return;
  kit::Show(Code);
}

}  // namespace zv
