/*
 * Counts taps in a row on control 0 and plays the fall at exactly the fifth, so a sixth does not
 * start it again.
 */
#include "assets/doors/106/level_106.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level106::Describe(FieldSet& f) {
  f.op("FrameTapped", &Level106::FrameTapped);
}

void Level106::FrameTapped() {
  GameObject& tapped = kit::TappedControl(engine());
  if (kit::NumberOf(tapped) != 0) {
    count = 0;
    return;
  }
  ++count;
  if (count == kTapsToFall) kit::PlayState(kit::AnimatorOf(tapped), "FrameFall");
}

}  // namespace zv
