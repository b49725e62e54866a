#include "assets/doors/012/level_12.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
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
  correctOrder = kCorrectOrder;
}

void Level12::OpenLetter() {
  kit::PlayState(letterAnim, "LetterIn");
}

void Level12::CloseLetter() {
  kit::PlayState(letterAnim, "LetterOut");
}

void Level12::buttonTapped() {
  const int i = kit::NumberOf(kit::TappedControl(engine()));
  kit::StepFace(*buttons.at(static_cast<std::size_t>(i)), count.at(static_cast<std::size_t>(i)),
                kFaces);
  if (count != correctOrder) return;
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
  kit::Show(Code);
}

}  // namespace zv
