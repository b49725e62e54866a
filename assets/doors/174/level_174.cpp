/*
 * Moves a ladder along five places and toggles the flame of the lantern above it. ladderPos links
 * the two handlers: ladderShift sets it, and switchOffIfLadderpos ignores lanterns with another
 * number. counter is the number of flames out, which holds only if all start lit.
 */
#include "assets/doors/174/level_174.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level174::Describe(FieldSet& f) {
  f.field("text", &Level174::text)
      .field("light", &Level174::light)
      .field("doorButton", &Level174::doorButton)
      .op("ladderShift", &Level174::ladderShift)
      .op("switchOffIfLadderpos", &Level174::switchOffIfLadderpos);
}

void Level174::ladderShift() {
  GameObject& ladder = kit::TappedControl(engine());
  GameObject* places = ladder.parent();
  if (!places) throw MissingReference("'" + ladder.Path() + "' has no places to move along");
  // The name of the tapped place decides the wrap: from 3 the ladder goes to 4, and a tap on place
  // 4 brings it back to 0.
  ladderPos = kit::NumberOf(ladder) == kLanterns - 1 ? 0 : ladderPos + 1;
  for (const auto& place : places->children()) kit::Hide(*place);
  kit::Show(kit::Child(*places, ladderPos));
}

void Level174::switchOffIfLadderpos() {
  GameObject& lantern = kit::TappedControl(engine());
  if (kit::NumberOf(lantern) != ladderPos) return;
  GameObject& flame = kit::Child(lantern, 0);
  if (kit::IsShown(flame)) {
    kit::Hide(flame);
    ++counter;
  } else {
    kit::Show(flame);
    // Relighting takes one off, so all five must be out at the same time.
    --counter;
  }
  if (counter != kLanterns) return;
  kit::Hide(light);
  kit::Show(text);
  kit::Show(doorButton);
}

}  // namespace zv
