#include "assets/doors/133/level_133.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level133::Describe(FieldSet& f) {
  f.field("buttons", &Level133::buttons).op("ButtonPressed", &Level133::ButtonPressed);
}

void Level133::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  // Once the order is done there is no step left to match, so any later tap
  // counts as a wrong one instead of reading past the end of the order.
  const bool right = counter < static_cast<int>(order.size()) && n == order[counter];
  if (right) {
    kit::Show(kit::Child(tapped, 0));
    ++counter;
    if (counter == static_cast<int>(order.size())) {
      if (buttons.size() < order.size()) throw MissingReference("Level133 needs six buttons");
      kit::Hide(buttons[0]);
      kit::Hide(buttons[5]);
    }
    return;
  }
  kit::Show(kit::Child(tapped, 1));
  counter = 0;
  StartCoroutine(WipeMarks());
}

Routine Level133::WipeMarks() {
  co_await WaitForSeconds{kWipeSeconds};
  for (const Ref<GameObject>& button : buttons) {
    if (!button) continue;
    kit::Hide(kit::Child(button, 0));
    kit::Hide(kit::Child(button, 1));
  }
}

}  // namespace zv
