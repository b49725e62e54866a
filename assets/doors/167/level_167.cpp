/*
 * Counts drops pivot by pivot; order names the one pivot that may be tapped, and a tap on another
 * starts everything over.
 */
#include "assets/doors/167/level_167.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level167::Describe(FieldSet& f) {
  f.field("text", &Level167::text).op("Tap", &Level167::Tap);
}

void Level167::Tap() {
  GameObject& pivot = kit::TappedControl(engine());
  const int n = kit::NumberOf(pivot);
  GameObject* movement = pivot.parent();
  if (!movement) throw MissingReference("'" + pivot.Path() + "' is not on the movement");
  // This check also keeps n within 0 to 5 for the indexing below. Pivot 0 turns green at its sixth
  // drop and order becomes 1, so a seventh drop lands here.
  if (n != order) {
    order = 0;
    for (int k = 0; k < kPivots; ++k) kit::Tint(kit::Child(*movement, k), Color::White());
    count.fill(0);
    return;
  }
  const auto i = static_cast<std::size_t>(n);
  if (++count[i] == tapCount[i]) {
    kit::Tint(pivot, Color::Green());
    ++order;
  }
  if (order < kPivots) return;
  for (const auto& child : movement->children()) kit::Disable(*child);
  kit::Show(text);
}

}  // namespace zv
