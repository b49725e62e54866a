#include "assets/doors/194/level_194.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level194::Describe(FieldSet& f) {
  f.field("code", &Level194::code).op("ButtonPressed", &Level194::ButtonPressed);
}

void Level194::ButtonPressed() {
  if (counter >= static_cast<int>(order.size())) return;
  const int n = kit::NumberOf(kit::TappedControl(engine()));
  // A wrong cue is not the first cue of a new try: the storm starts over empty.
  counter = n == order[static_cast<size_t>(counter)] ? counter + 1 : 0;
  if (counter == static_cast<int>(order.size())) kit::Show(code);
}

}  // namespace zv
