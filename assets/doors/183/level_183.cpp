#include "assets/doors/183/level_183.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level183::Describe(FieldSet& f) {
  f.field("buttons", &Level183::buttons)
      .field("doorButton", &Level183::doorButton)
      .field("plank", &Level183::plank)
      .op("OrderCheck", &Level183::OrderCheck)
      .op("Wrong", &Level183::Wrong);
}

void Level183::OrderCheck() {
  GameObject& tapped = kit::TappedControl(engine());
  if (kit::NumberOf(tapped) != buttonCounter) {
    Wrong();
    return;
  }
  ++buttonCounter;
  kit::Hide(tapped);
  if (buttonCounter < kOrderLength) return;
  if (GameObject* froth = tapped.parent()) kit::Hide(*froth);
  kit::DropThePlank(plank, doorButton);
}

// A decoy bubble calls this directly, so it restarts the order as well as
// bringing the bubbles back: otherwise the next right bubble would count on
// from where the decoy broke in.
void Level183::Wrong() {
  buttonCounter = 0;
  for (const Ref<GameObject>& b : buttons) kit::Show(b);
}

}  // namespace zv
