#include "assets/doors/047/level_47.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level47::Describe(FieldSet& f) {
  f.field("buttons", &Level47::buttons)
      .field("Code", &Level47::Code)
      .op("buttonTapped", &Level47::buttonTapped);
}

void Level47::Start() {
  correctOrder = kCorrectOrder;
}

void Level47::buttonTapped() {
  const int i = kit::NumberOf(kit::TappedControl(engine()));
  kit::StepFace(*buttons.at(static_cast<std::size_t>(i)), count.at(static_cast<std::size_t>(i)),
                kFaces);
  if (count != correctOrder) return;
  for (const Ref<GameObject>& b : buttons) kit::Disable(b);
  kit::Show(Code);
}

}  // namespace zv
