/*
 * Plays the letter's animations and steps the faces on the two buttons, showing Code once
 * StepFaceRow returns true.
 */
#include "assets/doors/012/level_12.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level12::Describe(FieldSet& f) {
  f.field("letterAnim", &Level12::letterAnim)
      .field("buttons", &Level12::buttons)
      .field("Code", &Level12::Code)
      .op("OpenLetter", &Level12::OpenLetter)
      .op("CloseLetter", &Level12::CloseLetter)
      .op("buttonTapped", &Level12::buttonTapped);
}

void Level12::Start() {
  // Has to be set before the first tap is compared. Values are face index plus 1, so {5, 2} means
  // children 4 and 1.
  correctOrder = kCorrectOrder;
}

void Level12::OpenLetter() {
  kit::PlayState(letterAnim, "LetterIn");
}

void Level12::CloseLetter() {
  kit::PlayState(letterAnim, "LetterOut");
}

void Level12::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kFaces)) return;
  kit::Show(Code);
}

}  // namespace zv
