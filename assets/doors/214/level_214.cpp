#include "assets/doors/214/level_214.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level214::Describe(FieldSet& f) {
  f.field("code", &Level214::code)
      .field("slider", &Level214::slider)
      .op("codeCheck", &Level214::codeCheck);
}

void Level214::codeCheck() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  // A tap past the rota's end (a slider too short to show it done) starts over.
  const bool expected = count >= 0 && count < static_cast<int>(correctOrder.size()) &&
                        n == correctOrder[static_cast<std::size_t>(count)];
  count = expected ? count + 1 : 0;
  slider->SetValue(static_cast<float>(count));
  // The vine's own length decides: what the player sees grown is what counts.
  if (slider->value != static_cast<float>(correctOrder.size())) return;
  code->text = kCode;
  GameObject* row = tapped.parent();
  if (!row) throw MissingReference("'" + tapped.Path() + "' is not among the pots");
  for (std::size_t i = 0; i < row->childCount(); ++i) kit::Disable(*row->child(i));
}

}  // namespace zv
