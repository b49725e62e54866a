/*
 * Steps the tapped vent through StepFaceRow and, on a full match, shows the code and hides the
 * clouds beside it.
 */
#include "assets/doors/186/level_186.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level186::Describe(FieldSet& f) {
  f.field("buttons", &Level186::buttons)
      .field("code", &Level186::code)
      .op("buttonTapped", &Level186::buttonTapped);
}

void Level186::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kSettings))
    return;
  kit::Show(code);
  GameObject* mirror = code->parent();
  if (!mirror) throw std::logic_error("'" + code->Path() + "' has no mirror to clear");
  // The clouds must stay the mirror's first four children: the code shares that parent, and a code
  // placed among them would be hidden here.
  for (int k = 0; k < kClouds; ++k) kit::Hide(kit::Child(*mirror, k));
}

}  // namespace zv
