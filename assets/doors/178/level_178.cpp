/*
 * Steps the tapped tile's face and count together, then compares the whole row with the target; a
 * full match disables the tiles and drops the plank.
 */
#include "assets/doors/178/level_178.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level178::Describe(FieldSet& f) {
  f.field("buttons", &Level178::buttons)
      .field("plank", &Level178::plank)
      .field("DoorButton", &Level178::DoorButton)
      .op("buttonTapped", &Level178::buttonTapped);
}

void Level178::buttonTapped() {
  GameObject& tile = kit::TappedControl(engine());
  const int i = kit::NumberOf(tile);
  if (i < 0 || i >= kTiles) throw MissingReference("no snow tile numbered " + std::to_string(i));
  kit::StepFace(tile, count[static_cast<std::size_t>(i)], kTracks);
  if (count != correctOrder) return;
  // Stopping at the shorter of kTiles and the list leaves further entries of buttons alone and
  // never reads past a short list.
  for (std::size_t k = 0; k < kTiles && k < buttons.size(); ++k) kit::Disable(buttons[k]);
  kit::DropThePlank(kit::AnimatorOf(*plank), *DoorButton);
}

}  // namespace zv
