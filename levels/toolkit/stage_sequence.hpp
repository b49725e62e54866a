#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/time/routine.hpp"

// Stage sequences: the same few controls tapped in a different order for each
// of several stages, as more than one door plays them.
namespace zv::kit {

inline constexpr float kStageBlinkSeconds = 0.2f;

// One tap of control n in the stage `stage` (an index into `orders`; past the
// last stage the puzzle is done and nothing changes). A right tap advances
// `counter`; a wrong one starts the stage over without counting as its first
// tap. Returns true when the tap finished the stage, which then moves `stage`
// on and puts `counter` back to 0.
bool StepStage(const std::vector<std::vector<int>>& orders, int n, int& stage, int& counter);

// The plank of stage `stage` (0-based) falls; a stage with no plank is a fault
// of the scene.
void DropStagePlank(const std::vector<Ref<GameObject>>& planks, int stage);

// Child 0 of the tapped control lights up for a moment.
Routine BlinkChild(Ref<GameObject> control);

}  // namespace zv::kit
