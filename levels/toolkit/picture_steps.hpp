#pragma once

#include <span>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/game_object.hpp"

namespace zv::kit {

// A tap on a picture button: its step moves on by one, and `wrap` comes round
// to 0; the button's image then shows the picture of the new step. A step with
// no picture in the list, or a button without an image, is a fault of the
// scene data and throws before anything changes.
void StepPicture(GameObject& button, int& step, const std::vector<PictureRef>& pictures, int wrap);

// Whether every step stands on its entry of `target`.
bool AllOnTarget(std::span<const int> steps, std::span<const int> target);

}  // namespace zv::kit
