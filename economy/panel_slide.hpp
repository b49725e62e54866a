#pragma once

#include "engine/core/game_object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"

namespace zv {

// The panels between one door and the next come in from the right edge and
// leave past the left one, a screen width plus a small margin away, so that no
// sliver of them shows while they wait off screen.
inline constexpr float kSlideMargin = 10.0f;

// Places `panel` just off the right edge and tweens it to the centre.
TweenHandle SlideIn(GameObject& panel, float seconds, Ease ease);
// Tweens `panel` to just off the left edge.
TweenHandle SlideOut(GameObject& panel, float seconds, Ease ease);

}  // namespace zv
