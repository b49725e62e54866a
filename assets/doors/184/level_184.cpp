/*
 * Turns the tapped dial through StepFaceRow and drops the plank when the whole row matches. A
 * target counts from 1, so the first dial's 3 is child 2, the wave.
 */
#include "assets/doors/184/level_184.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level184::Describe(FieldSet& f) {
  f.field("buttons", &Level184::buttons)
      .field("plank", &Level184::plank)
      .field("doorButton", &Level184::doorButton)
      .op("buttonTapped", &Level184::buttonTapped);
}

void Level184::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kMarks)) return;
  kit::DropThePlank(plank, doorButton);
}

}  // namespace zv
