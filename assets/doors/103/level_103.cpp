/*
 * Counts each clock's taps on a cycle of 1 to 4 while its hand turns, and drops the panel once
 * taps equals answer.
 */
#include "assets/doors/103/level_103.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level103::Describe(FieldSet& f) {
  f.field("panel", &Level103::panel).op("ClockPressed", &Level103::ClockPressed);
}

void Level103::ClockPressed() {
  GameObject& clock = kit::TappedControl(engine());
  const int i = kit::NumberOf(clock);
  if (i < 0 || i >= kClocks) throw MissingReference("no clock numbered " + std::to_string(i));
  int& step = taps[static_cast<std::size_t>(i)];
  // The start step 0 is a hand nobody has touched yet; the hand runs 1 to 4.
  step = step == 0 || step == 4 ? 1 : step + 1;
  GameObject& hand = kit::Child(clock, 0);
  hand.SetLocalRotation(hand.localRotation() - 90.0f);
  // Clock 3 starts on its answer, 4; one tap takes it to 1 and three more bring it back.
  if (taps != answer) return;
  kit::PlayState(kit::AnimatorOf(kit::Child(panel->gameObject(), 2)), "Idle");
  kit::PlayState(panel, "PanelDrop");
}

}  // namespace zv
