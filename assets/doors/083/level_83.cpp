/*
 * Steps one entry of count per tap and compares the whole array with the target that Start copies
 * in. A match starts PowerOn, which waits, then locks the buttons and shows Code.
 */
#include "assets/doors/083/level_83.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level83::Describe(FieldSet& f) {
  f.field("buttons", &Level83::buttons)
      .field("Code", &Level83::Code)
      .op("buttonTapped", &Level83::buttonTapped);
}

void Level83::Start() {
  correctOrder = kCorrectOrder;
}

void Level83::buttonTapped() {
  const int i = kit::NumberOf(kit::TappedControl(engine()));
  kit::StepFace(*buttons.at(static_cast<std::size_t>(i)), count.at(static_cast<std::size_t>(i)),
                kFaces);
  // All four entries must agree: {0, 3, 1, 2} wants no face on button 0 and the third face on
  // button 1.
  if (count == correctOrder) StartCoroutine(PowerOn());
}

Routine Level83::PowerOn() {
  // Once begun, the power comes on even if a fuse is changed in the meantime.
  co_await WaitForSeconds{kSettleSeconds};
  for (const Ref<GameObject>& b : buttons) {
    kit::Disable(b);
    for (int face = 0; face < kFaces; ++face) kit::Hide(kit::Child(b, face));
  }
  kit::Show(Code);
}

}  // namespace zv
