#include "assets/doors/030/level_30.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

void SetGridInteractable(GameObject& grid, bool interactable) {
  for (int k = 0; k < Level30::kGridSize; ++k)
    kit::SetInteractable(kit::Child(grid, k), interactable);
}

GameObject& GridOf(GameObject& button) {
  GameObject* grid = button.parent();
  if (!grid) throw MissingReference("'" + button.Path() + "' is not in a grid");
  return *grid;
}

}  // namespace

void Level30::Describe(FieldSet& f) {
  f.field("buttonGrid", &Level30::buttonGrid).op("GridCheck", &Level30::GridCheck);
}

void Level30::OnEnable() {
  for (const Ref<GameObject>& button : buttonGrid) {
    kit::Hide(kit::Child(button, 0));
    kit::Enable(button);
  }
}

void Level30::GridCheck() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  if (n == buttonCounter) {
    kit::Show(kit::Child(buttonGrid.at(static_cast<std::size_t>(n - 1)), 1));
    ++buttonCounter;
    if (n == kOrderLength) {
      for (const Ref<GameObject>& button : buttonGrid) {
        kit::Hide(kit::Child(button, 1));
        kit::Show(kit::Child(button, 2));
      }
    }
    return;
  }
  SetGridInteractable(GridOf(tapped), false);
  StartCoroutine(ShowCross(&tapped));
  for (const Ref<GameObject>& button : buttonGrid) kit::Hide(kit::Child(button, 1));
  buttonCounter = 1;
}

Routine Level30::ShowCross(Ref<GameObject> tapped) {
  GameObject& cross = kit::Child(tapped, 0);
  kit::Show(cross);
  co_await WaitForSeconds{kCrossSeconds};
  kit::Hide(cross);
  SetGridInteractable(GridOf(*tapped), true);
}

}  // namespace zv
