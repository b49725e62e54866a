/*
 * Answers three buttons by playing a state on the tapped object's own animator; magnifierPressed
 * also enables note.
 */
#include "assets/doors/094/level_94.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level94::Describe(FieldSet& f) {
  f.field("note", &Level94::note)
      .op("magnifierPressed", &Level94::magnifierPressed)
      .op("notePressed", &Level94::notePressed)
      .op("ironGridPressed", &Level94::ironGridPressed);
}

void Level94::magnifierPressed() {
  kit::PlayState(kit::AnimatorOf(kit::TappedControl(engine())), "Pop");
  // No handler of this class disables the note again, so one tap on the magnifier is enough.
  kit::Enable(note);
}

void Level94::notePressed() {
  kit::PlayState(kit::AnimatorOf(kit::TappedControl(engine())), "noteOpen");
}

void Level94::ironGridPressed() {
  kit::PlayState(kit::AnimatorOf(kit::TappedControl(engine())), "Pop");
}

}  // namespace zv
