/*
 * Counts right taps in a row, mirrors the count on the slider and finishes when the slider reads
 * 8.
 */
#include "assets/doors/007/level_7.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level7::Describe(FieldSet& f) {
  f.field("code", &Level7::code)
      .field("slider", &Level7::slider)
      .op("codeCheck", &Level7::codeCheck);
}

void Level7::codeCheck() {
  GameObject& tapped = kit::TappedControl(engine());
  // At 3, tapping button 3 gives 4; any other button gives 0, even button 0.
  count = kit::NumberOf(tapped) == count ? count + 1 : 0;
  slider->SetValue(static_cast<float>(count));
  if (slider->value != static_cast<float>(kOrderLength)) return;
  code->text = kCode;
  GameObject* row = tapped.parent();
  if (!row) throw MissingReference("'" + tapped.Path() + "' is not in a row of buttons");
  // Locks the whole row, so no later tap can reset the finished run.
  for (std::size_t i = 0; i < row->childCount(); ++i) kit::Disable(*row->child(i));
}

}  // namespace zv
