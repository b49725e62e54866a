/*
 * Compares each tap with buttonCounter. The expected box loses its seal, opens and moves the count
 * on; any other tap shuts the boxes not playing "Idle" and sets the count back to 1, while a
 * coroutine puts each seal back after kSealSeconds.
 */
#include "assets/doors/105/level_105.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level105::Describe(FieldSet& f) {
  f.field("boxes", &Level105::boxes)
      .field("code1", &Level105::code1)
      .field("code2", &Level105::code2)
      .op("OpenLid", &Level105::OpenLid);
}

void Level105::OpenLid() {
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  if (n == buttonCounter) {
    if (n < 1 || static_cast<std::size_t>(n) > boxes.size())
      throw MissingReference("no box numbered " + std::to_string(n));
    const Ref<GameObject>& box = boxes[static_cast<std::size_t>(n - 1)];
    kit::Hide(kit::Child(box, 1));
    kit::PlayState(kit::AnimatorOf(*box), "LidOpen");
    ++buttonCounter;
    // The counter now stands at 5, so a later tap on any of boxes 1 to 4 takes the closing path;
    // the code halves stay shown.
    if (n == kLastBox) {
      kit::Show(code1);
      kit::Show(code2);
    }
    return;
  }
  // Only lids that moved shut again; a box still at rest keeps its seal as it is.
  for (const Ref<GameObject>& box : boxes) {
    Animator& lid = kit::AnimatorOf(*box);
    if (kit::PlayingClip(lid) == "Idle") continue;
    kit::PlayState(lid, "LidClose");
    StartCoroutine(ResealAfterClose(box));
  }
  buttonCounter = 1;
}

Routine Level105::ResealAfterClose(Ref<GameObject> box) {
  co_await WaitForSeconds{kSealSeconds};
  if (box) kit::Show(kit::Child(box, 1));
}

}  // namespace zv
