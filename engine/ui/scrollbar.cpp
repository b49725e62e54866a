/*
 * Holds a value from 0 to 1 and shows it by moving the handle's anchors along the track. A press
 * or drag becomes a fraction of the track, less the grip taken at the press, and goes through Set,
 * which clamps it, rounds it to a step, moves the handle and only then tells the binding and the
 * listeners. OnEnable and SetValueWithoutNotify take the same path silently.
 */
#include "engine/ui/scrollbar.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/event_system.hpp"

namespace zv {

void Scrollbar::Describe(FieldSet& f) {
  f.field("value", &Scrollbar::value)
      .field("size", &Scrollbar::size)
      .field("numberOfSteps", &Scrollbar::numberOfSteps)
      .field("direction", &Scrollbar::direction)
      .field("handleRect", &Scrollbar::handleRect)
      .field("onValueChanged", &Scrollbar::onValueChanged);
}

void Scrollbar::Awake() {
  if (direction != "BottomToTop" && direction != "LeftToRight") {
    spdlog::warn("scrollbar '{}' has direction '{}'; using LeftToRight", gameObject().Path(),
                 direction);
    direction = "LeftToRight";
  }
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (numberOfSteps > 1) {
    const float gaps = static_cast<float>(numberOfSteps - 1);
    // Five steps leave 4 gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    v = std::round(v * gaps) / gaps;
  }
  const bool changed = v != value;
  value = v;
  ShowValue();
  if (!changed || !notify) return;
  onValueChanged.Invoke(engine(), value);
  // Iterates over a copy, since a listener may change the list while it runs.
  const auto calls = listeners;
  for (const auto& fn : calls) engine().Guard(this, "scrollbar listener", [&] { fn(value); });
}

void Scrollbar::SetSize(float s) {
  size = std::clamp(s, 0.0f, 1.0f);
  ShowValue();
}

GameObject& Scrollbar::Track() const {
  if (GameObject* h = handleRect.get(); h && h->parent()) return *h->parent();
  return gameObject();
}

float Scrollbar::HandleCentre() const {
  const float s = std::clamp(size, 0.0f, 1.0f);
  // The centre travels only between s / 2 and 1 - s / 2: size 0.2 at value 1 puts it at 0.9.
  return value * (1 - s) + s / 2;
}

void Scrollbar::OnPointerDown(const PointerEvent& ev) {
  engine().services().events().SetSelected(&gameObject());
  const GameObject* handle = handleRect.get();
  if (handle && RectContains(*handle, ev.position)) {
    grip_ = FractionAlong(Track(), ev.position, axis()) - HandleCentre();
    return;
  }
  grip_ = 0;
  SetFromPointer(ev.position);
}

void Scrollbar::OnDrag(const PointerEvent& ev) {
  SetFromPointer(ev.position);
}

void Scrollbar::SetFromPointer(Vec2 canvasPoint) {
  const float s = std::clamp(size, 0.0f, 1.0f);
  if (s >= 1) return;  // the handle fills the track: there is nowhere to move it
  const float centre = FractionAlong(Track(), canvasPoint, axis()) - grip_;
  // The inverse of HandleCentre: with size 0.2, a centre at 0.3 gives 0.2 / 0.8 = 0.25. The early
  // return above keeps the divisor from being zero.
  Set((centre - s / 2) / (1 - s), true);
}

void Scrollbar::OnEnable() {
  Set(value, false);
}

void Scrollbar::LateUpdate() {
  ShowValue();
}

void Scrollbar::ShowValue() {
  GameObject* handle = handleRect.get();
  if (!handle || !handle->hasRect()) return;
  const float s = std::clamp(size, 0.0f, 1.0f);
  // Clamped again because `value` and `size` are public and can be written without passing through
  // Set.
  const float start = std::clamp(value, 0.0f, 1.0f) * (1 - s);
  RectData& r = handle->rect();
  if (axis() == 0) {
    r.anchorMin.x = start;
    r.anchorMax.x = start + s;
  } else {
    r.anchorMin.y = start;
    r.anchorMax.y = start + s;
  }
}

}  // namespace zv
