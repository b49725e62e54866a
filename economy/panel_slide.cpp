/*
 * Moves panels horizontally between the centre, at x 0, and a point just beyond either edge. Both
 * directions share SlideTo, which keeps the panel's height.
 */
#include "economy/panel_slide.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"
#include "engine/ui/canvas.hpp"

namespace zv {

namespace {

constexpr float kOffScreen = Canvas::kWidth + kSlideMargin;

TweenHandle SlideTo(GameObject& panel, float x, float seconds, Ease ease) {
  TweenRunner& tweens = panel.engine()->services().tweens();
  // A slide replaces one still running, so a panel shown again mid-exit comes back.
  tweens.Kill(&panel);
  return MoveAnchored(tweens, panel, {x, panel.anchoredPosition().y}, seconds).SetEase(ease);
}

}  // namespace

// Jumps to the right edge first, even for a panel caught halfway out, so an entrance has the same
// starting point each time.
TweenHandle SlideIn(GameObject& panel, float seconds, Ease ease) {
  panel.SetAnchoredPosition({kOffScreen, panel.anchoredPosition().y});
  return SlideTo(panel, 0, seconds, ease);
}

// Starts from wherever the panel is now.
TweenHandle SlideOut(GameObject& panel, float seconds, Ease ease) {
  return SlideTo(panel, -kOffScreen, seconds, ease);
}

}  // namespace zv
