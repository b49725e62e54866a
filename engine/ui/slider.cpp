/*
 * Turns presses and drags along a horizontal track into a value between two limits, and shows that
 * value through the anchors of the fill and the handle. The finger's fraction of the track, less
 * the grip, is interpolated between the limits and handed to Set, which rounds, clamps, redraws
 * and then notifies if the value changed.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/event_system.hpp"

namespace zv {

void Slider::Describe(FieldSet& f) {
  f.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("value", &Slider::value)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("onValueChanged", &Slider::onValueChanged)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero; such a slider shows as empty.
  if (std::fabs(maxValue - minValue) < 1e-6f) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
  if (wholeNumbers) v = std::round(v);
  // std::clamp needs the smaller bound first, and a reversed slider has its minValue above its
  // maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  const bool changed = v != value;
  value = v;
  ShowValue();
  if (changed && notify) onValueChanged.Invoke(engine(), value);
}

GameObject& Slider::Track() const {
  if (GameObject* h = handleRect.get(); h && h->parent()) return *h->parent();
  if (GameObject* f = fillRect.get(); f && f->parent()) return *f->parent();
  return gameObject();
}

void Slider::OnPointerDown(const PointerEvent& ev) {
  engine().services().events().SetSelected(&gameObject());
  // Grabbing the handle keeps it under the finger where it was taken; a press
  // elsewhere on the track jumps the value there.
  const GameObject* handle = handleRect.get();
  if (handle && RectContains(*handle, ev.position)) {
    // A handle at 0.5 taken at 0.53 gives a grip of 0.03, so dragging to 0.73 sets 0.7 and the
    // handle does not jump to the finger.
    grip_ = FractionAlong(Track(), ev.position, 0) - normalizedValue();
    return;
  }
  grip_ = 0;
  SetFromPointer(ev.position);
}

void Slider::OnDrag(const PointerEvent& ev) {
  SetFromPointer(ev.position);
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
  const float n = std::clamp(FractionAlong(Track(), canvasPoint, 0) - grip_, 0.0f, 1.0f);
  Set(Lerp(minValue, maxValue, n), true);
}

void Slider::OnEnable() {
  Set(value, false);
}

// Scripts may write `value` directly; the look follows before the frame is drawn.
void Slider::LateUpdate() {
  ShowValue();
}

void Slider::ShowValue() {
  const float n = normalizedValue();
  // Only the right anchor moves, so the fill grows from its fixed left side.
  if (GameObject* fill = fillRect.get(); fill && fill->hasRect()) fill->rect().anchorMax.x = n;
  if (GameObject* handle = handleRect.get(); handle && handle->hasRect()) {
    RectData& r = handle->rect();
    // Both anchors get the same x, so the handle keeps its width while it moves.
    r.anchorMin.x = r.anchorMax.x = n;
  }
}

}  // namespace zv
