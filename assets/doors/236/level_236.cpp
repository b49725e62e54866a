/*
 * Compares the tapped sack's number with how many are already weighed, which is also the number
 * due next.
 */
#include "assets/doors/236/level_236.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level236::Describe(FieldSet& f) {
  f.field("code", &Level236::code).op("pressed", &Level236::pressed);
}

void Level236::pressed() {
  GameObject& sack = kit::TappedControl(engine());
  const int n = kit::NumberOf(sack);
  GameObject* row = sack.parent();
  if (!row) throw MissingReference("'" + sack.Path() + "' is in no row");
  // A sack that is already green counts as wrong too. After a reset the tapped sack is not
  // weighed: with 3 done, tapping sack 0 clears the row, and 0 has to be tapped again.
  if (n != count) {
    count = 0;
    for (const auto& s : row->children()) kit::Tint(*s, Color::White());
    return;
  }
  ++count;
  kit::Tint(sack, Color::Green());
  if (count < static_cast<int>(row->children().size())) return;
  kit::Show(code);
  for (const auto& s : row->children()) kit::Disable(*s);
}

}  // namespace zv
