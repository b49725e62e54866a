#pragma once

#include "engine/core/game_object.hpp"

namespace zv::kit {

// One tap on a number counter: `count` goes up by one and past `highest` round
// to `lowest` (1 unless a counter also shows 0), and the button's child 0 label
// shows it. Throws when the label is missing.
void StepCounter(GameObject& button, int& count, int highest, int lowest = 1);

}  // namespace zv::kit
