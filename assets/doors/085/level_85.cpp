#include "assets/doors/085/level_85.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

namespace {

GameObject& GridOf(GameObject& button) {
  GameObject* grid = button.parent();
  if (!grid) throw MissingReference("'" + button.Path() + "' is not in a grid");
  return *grid;
}

void SetGridInteractable(GameObject& grid, bool interactable) {
  for (int k = 0; k < Level85::kGridSize; ++k)
    kit::SetInteractable(kit::Child(grid, k), interactable);
}

}  // namespace

void Level85::Describe(FieldSet& f) {
  f.field("buttonGrid", &Level85::buttonGrid)
      .field("Code", &Level85::Code)
      .op("GridCheck", &Level85::GridCheck);
}

void Level85::OnEnable() {
  for (const Ref<GameObject>& button : buttonGrid) {
    kit::Hide(kit::Child(button, 0));
    kit::Enable(button);
  }
}

void Level85::GridCheck() {
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  if (n == buttonCounter) {
    kit::Show(kit::Child(buttonGrid.at(static_cast<std::size_t>(n - 1)), 1));
    ++buttonCounter;
    if (n == kOrderLength) {
      for (const Ref<GameObject>& button : buttonGrid) kit::Hide(kit::Child(button, 1));
      kit::Show(Code);
    }
    return;
  }
  SetGridInteractable(GridOf(tapped), false);
  StartCoroutine(ShowCross(&tapped));
  for (const Ref<GameObject>& button : buttonGrid) kit::Hide(kit::Child(button, 1));
  buttonCounter = 1;
}

Routine Level85::ShowCross(Ref<GameObject> tapped) {
  GameObject& cross = kit::Child(tapped, 0);
  kit::Show(cross);
  co_await WaitForSeconds{kCrossSeconds};
  kit::Hide(cross);
  SetGridInteractable(GridOf(*tapped), true);
}

}  // namespace zv
