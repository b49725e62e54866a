/*
 * Each tap lets the toolkit step the row against the targets copied in Start; the code shows when
 * it returns true.
 */
#include "assets/doors/047/level_47.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level47::Describe(FieldSet& f) {
  f.field("buttons", &Level47::buttons)
      .field("Code", &Level47::Code)
      .op("buttonTapped", &Level47::buttonTapped);
}

void Level47::Start() {
  // Entry 2 is 3, so button 2 must show child 2.
  correctOrder = kCorrectOrder;
}

void Level47::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kFaces)) return;
  kit::Show(Code);
}

}  // namespace zv
