/*
 * Waits for two right taps with no wrong one between them, and separately toggles a sketch's zoom.
 * buttonCounter is 1 before the first right tap and 2 before the second; a wrong wheel sets it
 * back to 1.
 */
#include "assets/doors/165/level_165.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/grid_order.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level165::Describe(FieldSet& f) {
  f.field("buttonGrid", &Level165::buttonGrid)
      .op("GridCheck", &Level165::GridCheck)
      .op("designZoom", &Level165::designZoom);
}

void Level165::OnEnable() {
  kit::ClearGridCrosses(buttonGrid);
}

void Level165::GridCheck() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  if (n == 1 || n == 2) {
    kit::Show(kit::Child(buttonGrid.at(static_cast<std::size_t>(n - 1)), 1));
    // Read before the increment: the first tap sees 1 and stops after its mark, the second sees 2
    // and uncovers all wheels.
    const bool second = buttonCounter == 2;
    ++buttonCounter;
    if (!second) return;
    for (const Ref<GameObject>& wheel : buttonGrid) {
      kit::Hide(kit::Child(wheel, 1));
      kit::Show(kit::Child(wheel, 2));
    }
    return;
  }
  kit::CrossAndLock(*this, tapped, kGridSize, kCrossSeconds);
  for (const Ref<GameObject>& wheel : buttonGrid) kit::Hide(kit::Child(wheel, 1));
  buttonCounter = 1;
}

void Level165::designZoom() {
  Animator& sketch = kit::AnimatorOf(kit::TappedControl(engine()));
  // zoomCounter is 0 when the next tap has to zoom in, so it must flip with every play.
  kit::PlayState(sketch, zoomCounter == 0 ? "ZoomIn" : "ZoomOut");
  zoomCounter = zoomCounter == 0 ? 1 : 0;
}

}  // namespace zv
