/*
 * A tap turns one dial, counts the step and compares the four counts with the target; a match
 * writes the figures on the labels. The counts, not the angles, decide.
 */
#include "assets/doors/204/level_204.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level204::Describe(FieldSet& f) {
  f.op("Rotate", &Level204::Rotate);
}

void Level204::Rotate() {
  GameObject& dial = kit::TappedControl(engine());
  const int i = kit::NumberOf(dial);
  if (i < 0 || i >= kSpots) throw MissingReference("no follow-spot numbered " + std::to_string(i));
  int& steps = counter[static_cast<std::size_t>(i)];
  // Twelve steps of 30 degrees make a full turn, so the count goes from 11 to 0 as the dial
  // returns to its starting angle.
  steps = (steps + 1) % kSteps;
  dial.SetLocalRotation(dial.localRotation() + kTurnPerTap);
  GameObject& gel = kit::Child(dial, 0);
  // The gel is a child and inherits the dial's -30 degrees, so its own +30 cancels them.
  gel.SetLocalRotation(gel.localRotation() - kTurnPerTap);
  CheckCode(dial);
}

void Level204::CheckCode(GameObject& dial) {
  if (counter != kCorrect) return;
  GameObject* bar = dial.parent();
  if (!bar) throw MissingReference("'" + dial.Path() + "' hangs on no lighting bar");
  for (int k = 0; k < kSpots; ++k) {
    GameObject& gel = kit::Child(kit::Child(*bar, k), 0);
    // The figure is the gel's first label, on it or on the glass below it.
    Text* label = gel.GetComponentInChildren<Text>(true);
    if (!label) throw MissingReference(gel.Path() + " has no figure to light");
    label->text = kFigures[static_cast<std::size_t>(k)];
  }
}

}  // namespace zv
