/*
 * Moves the tapped lamp on to its next colour, then compares the six steps with correctOrder. On a
 * match it writes the code and disables the lamps' row, reached through the tapped lamp's parent.
 */
#include "assets/doors/214/level_new_214.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void LevelNew214::Describe(FieldSet& f) {
  f.field("code", &LevelNew214::code).op("pressed", &LevelNew214::pressed);
}

void LevelNew214::pressed() {
  GameObject& tapped = kit::TappedControl(engine());
  const int i = kit::NumberOf(tapped);
  if (i < 0 || i >= kControls)
    throw MissingReference("'" + tapped.Path() + "' is not one of the six lamps");
  auto& step = count[static_cast<std::size_t>(i)];
  // Steps start at 0, the first colour, so with the default six colours a first tap gives 1
  // (green) and 5 wraps to 0.
  const int next = (step + 1) % static_cast<int>(colors.size());
  kit::Tint(tapped, colors[static_cast<std::size_t>(next)]);
  step = next;
  checkCode(tapped);
}

void LevelNew214::checkCode(GameObject& tapped) {
  if (!std::equal(count.begin(), count.end(), std::begin(correctOrder), std::end(correctOrder)))
    return;
  code->text = kCode;
  GameObject* row = tapped.parent();
  if (!row) throw MissingReference("'" + tapped.Path() + "' is not in a row of lamps");
  for (std::size_t k = 0; k < row->childCount(); ++k) kit::Disable(*row->child(k));
}

}  // namespace zv
