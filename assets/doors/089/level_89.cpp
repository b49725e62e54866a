/*
 * Lets kit::StepCounterRow advance the tapped counter against seven targets, and shows the door's
 * child 0 when it returns true.
 */
#include "assets/doors/089/level_89.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/target_row.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level89::Describe(FieldSet& f) {
  f.field("buttons", &Level89::buttons)
      .field("door", &Level89::door)
      .op("buttonTapped", &Level89::buttonTapped);
}

void Level89::Start() {
  // Without this copy the targets would stay 0, a number the counters hold only before their first
  // tap.
  correctOrder = kCorrectOrder;
}

void Level89::buttonTapped() {
  if (!kit::StepCounterRow(buttons, kit::TappedControl(engine()), count, correctOrder, kHighest))
    return;
  kit::Show(kit::Child(door, 0));
}

}  // namespace zv
