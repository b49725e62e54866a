#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace zv::kit {

// A grid of numbered buttons to be tapped 1 to `orderLength`; entry n-1 of the
// buttons is button n, its child 0 a cross and child 1 a mark.
struct GridOrder {
  int orderLength;
  int gridSize;        // the buttons of the grid, locked together after a wrong tap
  float crossSeconds;  // how long a wrong tap's cross stands, the grid locked
};

// A tap on a grid button: the one expected next shows its mark and moves
// `expected` on; any other wipes the marks, starts over at 1 and locks the grid
// (the tapped button's parent) while `host` shows the tapped button's cross.
// True when the tap finished the order; what a finished grid shows is the
// door's own.
bool StepGridOrder(Component& host, const std::vector<Ref<GameObject>>& buttons, GameObject& tapped,
                   int& expected, const GridOrder& rule);

// A wrong tap on a grid: the grid (the tapped button's parent) locks while
// `host` shows the tapped button's cross for `seconds`, then it answers again.
void CrossAndLock(Component& host, GameObject& tapped, int gridSize, float seconds);

// For a panel shown again: a panel hidden under a cross loses the wait that
// ends it, so the crosses go and every button answers taps.
void ClearGridCrosses(const std::vector<Ref<GameObject>>& buttons);

}  // namespace zv::kit
