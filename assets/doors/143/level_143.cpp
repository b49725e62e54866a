/*
 * Three handlers carry the puzzle from tubes to lid to sheet, and `count` is the only progress
 * kept between taps.
 */
#include "assets/doors/143/level_143.hpp"

#include <stdexcept>

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level143::Describe(FieldSet& f) {
  f.field("buttons", &Level143::buttons)
      .field("box", &Level143::box)
      .field("paper", &Level143::paper)
      .field("codeSheetAnim", &Level143::codeSheetAnim)
      .op("buttonTapped", &Level143::buttonTapped)
      .op("OpenLid", &Level143::OpenLid)
      .op("OpenCodesheet", &Level143::OpenCodesheet);
}

void Level143::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kMarks)) return;
  // The rack is found through the first tube, so hiding it removes the other tubes only if they
  // share that parent.
  GameObject* rack = buttons.at(0)->parent();
  if (!rack) throw std::runtime_error(buttons[0]->Path() + " stands in no rack");
  kit::Hide(*rack);
}

void Level143::OpenLid() {
  // The control just tapped is the one hidden, so no field is needed for it.
  kit::Hide(kit::TappedControl(engine()));
  kit::PlayState(kit::AnimatorOf(*box), "LidOpen");
}

void Level143::OpenCodesheet() {
  kit::PlayState(codeSheetAnim, "CodeOpen");
  kit::Hide(paper);
}

}  // namespace zv
