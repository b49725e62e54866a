/*
 * Checks each tapped button's number against orderCount, which is both the next button expected
 * and the count of digits showing.
 */
#include "assets/doors/006/level_6_new.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level6New::Describe(FieldSet& f) {
  f.field("codePanel", &Level6New::codePanel).op("ButtonPressed", &Level6New::ButtonPressed);
}

void Level6New::ButtonPressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  GameObject& glow = kit::Child(tapped, 0);
  kit::Show(glow);
  StartCoroutine(Blink(&glow));
  if (n == orderCount) {
    kit::Show(kit::Child(codePanel, orderCount));
    ++orderCount;
    return;
  }
  // With digits 0 and 1 showing, orderCount is 2; tapping 0 hides both and resets it, without
  // counting as a new first tap.
  for (int k = 0; k < orderCount; ++k) kit::Hide(kit::Child(codePanel, k));
  orderCount = 0;
}

Routine Level6New::Blink(Ref<GameObject> glow) {
  co_await WaitForSeconds{kBlinkSeconds};
  // The glow may be gone after the wait.
  if (glow) kit::Hide(glow);
}

}  // namespace zv
