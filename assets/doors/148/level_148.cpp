#include "assets/doors/148/level_148.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level148::Describe(FieldSet& f) {
  f.field("text1", &Level148::text1)
      .field("text2", &Level148::text2)
      .op("Rotate", &Level148::Rotate);
}

void Level148::Rotate() {
  GameObject& pane = kit::TappedControl(engine());
  pane.SetLocalRotation(pane.localRotation() - 90.0f);
  GameObject* frame = pane.parent();
  if (!frame) throw MissingReference("'" + pane.Path() + "' is not in a window");
  // Exact comparison: a pane set at an angle off the quarter turns never fits.
  for (int k = 0; k < kPanes; ++k)
    if (kit::Child(*frame, k).localRotation() != kTargets[static_cast<std::size_t>(k)]) return;
  kit::Show(text1);
  kit::Show(text2);
}

}  // namespace zv
