#include "assets/doors/098/level_98.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level98::Describe(FieldSet& f) {
  f.op("SwapPositions", &Level98::SwapPositions);
}

void Level98::SwapPositions() {
  GameObject& strip = kit::TappedControl(engine());
  GameObject* group = strip.parent();
  if (!group) throw MissingReference("'" + strip.Path() + "' is not in a group of strips");
  // The partner is taken before the turn moves on, so the very first tap
  // meets the first strip.
  GameObject& other = kit::Child(*group, position);
  blankPos = &other;
  position = position == kLastTurn ? 0 : position + 1;
  const Vec3 was = strip.position();
  strip.SetPosition(other.position());
  other.SetPosition(was);
}

}  // namespace zv
