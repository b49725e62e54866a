/*
 * Trades the position of the tapped plank with that of a group child picked by a running counter,
 * whichever plank was tapped.
 */
#include "assets/doors/081/leve_81.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Leve81::Describe(FieldSet& f) {
  f.op("SwapPositions", &Leve81::SwapPositions);
}

void Leve81::SwapPositions() {
  GameObject& plank = kit::TappedControl(engine());
  GameObject* group = plank.parent();
  if (!group) throw MissingReference("'" + plank.Path() + "' is not in a group of planks");
  // The counter moves before it is used: from 0 the first tap picks child 1, and after child 4
  // comes child 0.
  position = position == kLastTurn ? 0 : position + 1;
  GameObject& other = kit::Child(*group, position);
  blankPos = &other;
  const Vec3 was = plank.position();
  plank.SetPosition(other.position());
  other.SetPosition(was);
}

}  // namespace zv
