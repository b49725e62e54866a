/*
 * Hands each tap to the shared row helper with four faces to a tile, and drops the plank when it
 * returns true. The board's progress lives in count.
 */
#include "assets/doors/173/level_173.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level173::Describe(FieldSet& f) {
  f.field("buttons", &Level173::buttons)
      .field("plank", &Level173::plank)
      .field("DoorButton", &Level173::DoorButton)
      .op("buttonTapped", &Level173::buttonTapped);
}

void Level173::buttonTapped() {
  if (kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kFaces))
    kit::DropThePlank(plank, DoorButton);
}

}  // namespace zv
