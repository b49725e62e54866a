#include "assets/doors/112/level_112.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/stage_sequence.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level112::Describe(FieldSet& f) {
  f.field("slider", &Level112::slider)
      .field("code", &Level112::code)
      .op("ButtonPressed", &Level112::ButtonPressed);
}

void Level112::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  StartCoroutine(kit::BlinkChild(Ref<GameObject>(&tapped)));
  if (numberCounter < kStages)
    kit::StepStage({order1, order2, order3, order4}, n, numberCounter, counter);
  // Also after the last stage, so the display comes back to full on any tap.
  slider->SetValue(static_cast<float>(numberCounter));
  if (slider->value == slider->maxValue) kit::Show(code);
}

}  // namespace zv
