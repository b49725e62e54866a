#pragma once

#include "engine/core/game_object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"

namespace zv {

class TweenRunner;

// Shortcuts that tween a screen object from wherever it is when the tween
// starts. Each is targeted at the object, so Kill(&obj) stops it, and a tween
// whose object has been destroyed does nothing.
TweenHandle MoveLocal(TweenRunner& runner, GameObject& obj, Vec3 to, float duration);
TweenHandle MoveAnchored(TweenRunner& runner, GameObject& obj, Vec2 to, float duration);
TweenHandle ScaleTo(TweenRunner& runner, GameObject& obj, Vec3 to, float duration);
TweenHandle ScaleXTo(TweenRunner& runner, GameObject& obj, float to, float duration);
TweenHandle RotateTo(TweenRunner& runner, GameObject& obj, float degrees, float duration);
// The alpha of the object's Image or Text.
TweenHandle FadeTo(TweenRunner& runner, GameObject& obj, float alpha, float duration);

}  // namespace zv
