/*
 * A tap passes the row, its pose counts and the target to StepFaceRow, and the code shows only
 * when that call returns true.
 */
#include "assets/doors/202/level_202.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level202::Describe(FieldSet& f) {
  f.field("buttons", &Level202::buttons)
      .field("code", &Level202::code)
      .op("buttonTapped", &Level202::buttonTapped);
}

void Level202::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kPoses)) return;
  kit::Show(code);
}

}  // namespace zv
