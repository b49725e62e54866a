/*
 * Hands each tap to kit::StepGridOrder together with the grid, the expected button and the limits,
 * and shows Code once that call returns true. OnEnable clears crosses left from an earlier
 * showing.
 */
#include "assets/doors/085/level_85.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/grid_order.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level85::Describe(FieldSet& f) {
  f.field("buttonGrid", &Level85::buttonGrid)
      .field("Code", &Level85::Code)
      .op("GridCheck", &Level85::GridCheck);
}

void Level85::OnEnable() {
  kit::ClearGridCrosses(buttonGrid);
}

void Level85::GridCheck() {
  if (!kit::StepGridOrder(*this, buttonGrid, kit::TappedControl(engine()), buttonCounter,
                          {kOrderLength, kGridSize, kCrossSeconds}))
    return;
  // The lights go out before the code appears.
  for (const Ref<GameObject>& button : buttonGrid) kit::Hide(kit::Child(button, 1));
  kit::Show(Code);
}

}  // namespace zv
