#pragma once

#include <span>
#include <vector>

#include "engine/core/game_object.hpp"

namespace zv::kit {

// A row of buttons named "0" onwards, each holding a number of its own (button
// i holds count[i]) that taps move on, until every number stands on its entry
// of `target`: the row then locks and the call answers true, leaving what a
// solved row shows to the door. A tap on a button past the row's end throws.

// The numbers count up to `highest` and round to 1, as kit::StepCounter does.
bool StepCounterRow(const std::vector<Ref<GameObject>>& buttons, GameObject& tapped,
                    std::span<int> count, std::span<const int> target, int highest);

// The numbers are faces shown plus 1, stepped as kit::StepFace does.
bool StepFaceRow(const std::vector<Ref<GameObject>>& buttons, GameObject& tapped,
                 std::span<int> count, std::span<const int> target, int faces);

}  // namespace zv::kit
