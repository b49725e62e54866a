/*
 * Polls the finger each frame and turns changes into scale tweens. Update compares the new state
 * with the last one, and ScaleTo keeps a single tween running at a time.
 */
#include "shell/ui/button_hover_anim.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"
#include "engine/ui/event_system.hpp"

namespace zv {

void ButtonHoverAnim::Describe(FieldSet& f) {
  f.field("scaleMultiplier", &ButtonHoverAnim::scaleMultiplier)
      .field("InEase", &ButtonHoverAnim::InEase)
      .field("OutEase", &ButtonHoverAnim::OutEase);
}

void ButtonHoverAnim::Start() {
  rect = &gameObject();
  if (rect->localScale() != Vec3{1, 1, 1}) rect->SetLocalScale({1, 1, 1});
}

bool ButtonHoverAnim::FingerOver() const {
  const Input& input = engine().services().input();
  if (!input.GetMouseButton()) return false;
  const Vec2 at = Input::ScreenToCanvas(input.mousePosition());
  // The hit must be this very object; a hit on another one, even a child, does not count.
  return engine().services().events().HitTest(at) == &gameObject();
}

void ButtonHoverAnim::Update() {
  const bool over = FingerOver();
  // Only a change starts a tween; otherwise every frame would restart it.
  if (over == over_) return;
  over_ = over;
  if (over) {
    ScaleTo(scaleMultiplier, kGrowSeconds, InEase);
  } else {
    ScaleTo(1, kShrinkSeconds, OutEase);
  }
}

void ButtonHoverAnim::ScaleTo(float to, float seconds, Ease ease) {
  // Killed before the size check, so an old tween cannot go on pulling the scale away from the new
  // target.
  tween_.Kill();
  if (!rect || rect->localScale() == Vec3{to, to, to}) return;
  tween_ = zv::ScaleTo(engine().services().tweens(), *rect, {to, to, to}, seconds).SetEase(ease);
}

// A button hidden mid-grow comes back at its normal size.
void ButtonHoverAnim::OnDisable() {
  tween_.Kill();
  // Forgetting the press lets the button grow again if it returns under a held finger.
  over_ = false;
  if (rect) rect->SetLocalScale({1, 1, 1});
}

}  // namespace zv
