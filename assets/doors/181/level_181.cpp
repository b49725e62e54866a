/*
 * Hands each tap to StepFaceRow, which works on count and answers true once it equals
 * correctOrder; until then buttonTapped returns without showing the code.
 */
#include "assets/doors/181/level_181.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level181::Describe(FieldSet& f) {
  f.field("buttons", &Level181::buttons)
      .field("code", &Level181::code)
      .op("buttonTapped", &Level181::buttonTapped);
}

void Level181::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kMotifs))
    return;
  kit::Show(code);
}

}  // namespace zv
