/*
 * Each tap goes to the toolkit's order step together with `buttonCounter`, the progress kept
 * between taps. Until that step returns true, GridCheck does nothing more.
 */
#include "assets/doors/030/level_30.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/grid_order.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level30::Describe(FieldSet& f) {
  f.field("buttonGrid", &Level30::buttonGrid).op("GridCheck", &Level30::GridCheck);
}

void Level30::OnEnable() {
  kit::ClearGridCrosses(buttonGrid);
}

void Level30::GridCheck() {
  if (!kit::StepGridOrder(*this, buttonGrid, kit::TappedControl(engine()), buttonCounter,
                          {kOrderLength, kGridSize, kCrossSeconds}))
    return;
  // Every button in the grid changes, including those outside the tapped order.
  for (const Ref<GameObject>& button : buttonGrid) {
    kit::Hide(kit::Child(button, 1));
    kit::Show(kit::Child(button, 2));
  }
}

}  // namespace zv
