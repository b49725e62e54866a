/*
 * Lets the shared row helper step the tapped disc, with count and correctOrder passed in, and
 * shows the code only when the helper returns true.
 */
#include "assets/doors/168/level_168.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level168::Describe(FieldSet& f) {
  f.field("buttons", &Level168::buttons)
      .field("code", &Level168::code)
      .op("buttonTapped", &Level168::buttonTapped);
}

void Level168::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kQuarters))
    return;
  kit::Show(code);
}

}  // namespace zv
