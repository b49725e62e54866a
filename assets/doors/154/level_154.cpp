#include "assets/doors/154/level_154.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level154::Describe(FieldSet& f) {
  f.op("ToggleImage", &Level154::ToggleImage);
}

void Level154::ToggleImage() {
  GameObject* pair = kit::TappedControl(engine()).parent();
  if (!pair) throw MissingReference("the tapped stone has no pair of pictures above it");
  GameObject& in_place = kit::Child(*pair, 0);
  GameObject& hollow = kit::Child(*pair, 1);
  // Whichever of the two is showing decides; a pair whose two pictures are
  // both hidden counts as pulled out, so the tap puts the stone back.
  const bool pull_out = kit::IsShown(in_place);
  kit::SetShown(in_place, !pull_out);
  kit::SetShown(hollow, pull_out);
}

}  // namespace zv
