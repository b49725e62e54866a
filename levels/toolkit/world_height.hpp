#pragma once

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_event.hpp"

// Heights in world units, the units the camera shows 10 of from the bottom of
// the screen to the top, wherever the object sits: a piece of a level panel is
// placed in canvas units but follows the finger in world units all the same.
namespace zv::kit {

// The world y of the point under the finger. The camera looks straight down the
// z axis, so every point of the ray through the finger has this height.
float PointerHeight(const PointerEvent& ev);
float WorldHeight(const GameObject& obj);
// Moves the object to world height y, keeping its x and z.
void SetWorldHeight(GameObject& obj, float y);

}  // namespace zv::kit
