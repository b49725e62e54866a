/*
 * Passes taps on the glasses to the shared row helper, and pushes a slider back when it reaches
 * one set value. The two handlers share no state.
 */
#include "assets/doors/164/level_164.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/slider.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level164::Describe(FieldSet& f) {
  f.field("buttons", &Level164::buttons)
      .field("plank", &Level164::plank)
      .field("DoorButton", &Level164::DoorButton)
      .op("buttonTapped", &Level164::buttonTapped)
      .op("Slidercontrol", &Level164::Slidercontrol);
}

void Level164::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kMarks)) return;
  kit::DropThePlank(plank, DoorButton);
}

void Level164::Slidercontrol() {
  GameObject& moved = kit::TappedControl(engine());
  Slider* slider = moved.GetComponent<Slider>();
  if (!slider) throw MissingReference("'" + moved.Path() + "' has no slider");
  // The comparison is exact: a value of 2 goes back to 1, while 1.9 would stay.
  if (slider->value == kSlipNotch) slider->SetValue(kCatchNotch);
}

}  // namespace zv
