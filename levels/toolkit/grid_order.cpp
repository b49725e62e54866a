/*
 * Judges taps on a numbered grid against a counter the caller owns. A wrong number goes through
 * CrossAndLock, which locks the grid at once and leaves a coroutine to show the cross and unlock
 * after the wait. Locking reaches the buttons as children of the tapped button's parent, while
 * marks are wiped through the caller's list.
 */
#include "levels/toolkit/grid_order.hpp"

#include "engine/time/routine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv::kit {

namespace {

GameObject& GridOf(GameObject& button) {
  GameObject* grid = button.parent();
  if (!grid) throw MissingReference("'" + button.Path() + "' is not in a grid");
  return *grid;
}

void SetGridInteractable(GameObject& grid, int gridSize, bool interactable) {
  // The first gridSize children must all be buttons, since a missing one throws and leaves the
  // earlier ones already switched.
  for (int k = 0; k < gridSize; ++k) SetInteractable(Child(grid, k), interactable);
}

Routine ShowCross(Ref<GameObject> tapped, int gridSize, float seconds) {
  GameObject& cross = Child(tapped, 0);
  Show(cross);
  co_await WaitForSeconds{seconds};
  Hide(cross);
  SetGridInteractable(GridOf(*tapped), gridSize, true);
}

}  // namespace

bool StepGridOrder(Component& host, const std::vector<Ref<GameObject>>& buttons, GameObject& tapped,
                   int& expected, const GridOrder& rule) {
  const int n = NumberOf(tapped);
  if (n == expected) {
    Show(Child(buttons.at(static_cast<std::size_t>(n - 1)), 1));
    // With orderLength 9, tapping 9 returns true and leaves `expected` at 10; putting it back to 1
    // is up to the caller.
    ++expected;
    return n == rule.orderLength;
  }
  CrossAndLock(host, tapped, rule.gridSize, rule.crossSeconds);
  for (const Ref<GameObject>& button : buttons) Hide(Child(button, 1));
  expected = 1;
  return false;
}

void CrossAndLock(Component& host, GameObject& tapped, int gridSize, float seconds) {
  SetGridInteractable(GridOf(tapped), gridSize, false);
  host.StartCoroutine(ShowCross(&tapped, gridSize, seconds));
}

void ClearGridCrosses(const std::vector<Ref<GameObject>>& buttons) {
  for (const Ref<GameObject>& button : buttons) {
    Hide(Child(button, 0));
    Enable(button);
  }
}

}  // namespace zv::kit
