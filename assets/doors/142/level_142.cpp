/*
 * A tap steps one syringe through `StepFaceRow`; once that returns true, `Reveal` waits, then
 * disables the syringes, clears their marks and shows the code.
 */
#include "assets/doors/142/level_142.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level142::Describe(FieldSet& f) {
  f.field("buttons", &Level142::buttons)
      .field("Code", &Level142::Code)
      .op("buttonTapped", &Level142::buttonTapped);
}

void Level142::buttonTapped() {
  if (!kit::StepFaceRow(buttons, kit::TappedControl(engine()), count, correctOrder, kMarks)) return;
  StartCoroutine(Reveal());
}

Routine Level142::Reveal() {
  co_await WaitForSeconds{kRevealSeconds};
  // The marks the syringes stand on when solved: 6, 5, 8 and 8 are children 5, 4 and 7.
  for (const Ref<GameObject>& b : buttons) {
    if (!b) continue;
    kit::Disable(b);
    // Hiding all three on each syringe saves working out which one it stands on.
    for (int mark : {7, 4, 5}) kit::Hide(kit::Child(b, mark));
  }
  kit::Show(Code);
}

}  // namespace zv
