/*
 * Puts the next thing in the tapped niche through StepFaceRow and shows the code on a full match;
 * the first target, 3, is child 2, the tap.
 */
#include "assets/doors/192/level_192.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level192::Describe(FieldSet& f) {
  f.field("buttons", &Level192::buttons)
      .field("code", &Level192::code)
      .op("buttonTapped", &Level192::buttonTapped);
}

void Level192::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kThings))
    return;
  kit::Show(code);
}

}  // namespace zv
