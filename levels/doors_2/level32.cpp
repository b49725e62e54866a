/*
 * Opens box lids in numbered order, with buttonCounter holding the number expected next. A right
 * tap opens its lid and moves the counter on, while a wrong one closes the lids and starts the
 * order over. A separate operation opens the code sheet.
 */
#include "levels/doors_2/level32.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level32::Describe(FieldSet& f) {
  f.field("boxes", &Level32::boxes)
      .field("codeSheetAnim", &Level32::codeSheetAnim)
      .op("OpenLid", &Level32::OpenLid)
      .op("OpenCodesheet", &Level32::OpenCodesheet);
}

void Level32::OpenLid() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  if (n == buttonCounter) {
    // Box numbers start at 1 and the list at 0, so box 3 is boxes[2].
    kit::PlayState(kit::AnimatorOf(*boxes.at(static_cast<std::size_t>(n - 1))), "LidOpen");
    ++buttonCounter;
    if (n == kLidOrderLength) {
      kit::Hide(tapped);
      for (int i = 0; i < kLidOrderLength - 1; ++i)
        kit::Hide(kit::Child(boxes.at(static_cast<std::size_t>(i)), 1));
    }
    return;
  }
  for (const Ref<GameObject>& box : boxes) {
    Animator& lid = kit::AnimatorOf(*box);
    if (kit::PlayingClip(lid) != kLidResting) kit::PlayState(lid, "LidClose");
  }
  // The wrong tap does not count as a new start: after 1, 2, 4 the next lid to open is 1, even if
  // the wrong tap was itself box 1.
  buttonCounter = 1;
}

void Level32::OpenCodesheet() {
  kit::PlayState(codeSheetAnim, "CodeOpen");
}

}  // namespace zv
