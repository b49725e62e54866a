#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/binding.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/pointer_event.hpp"

namespace zv {

// A handle sliding along a track: `value` 0..1 is its place, `size` 0..1 its
// share of the track. "BottomToTop" or "LeftToRight". Dragging moves the
// handle; a press on the track away from it brings its centre under the finger.
// With `numberOfSteps` of 2 or more the value only stops on that many evenly
// spaced places from 0 to 1 (3 steps: 0, 0.5 and 1 exactly).
class Scrollbar : public Component, public DragHandler {
 public:
  float value = 0;
  float size = 0.2f;
  int numberOfSteps = 0;
  std::string direction = "LeftToRight";
  Ref<GameObject> handleRect;  // its parent is the track (else the scrollbar itself)
  Binding onValueChanged;
  // Told of every change the player makes, after `onValueChanged` (a linked scroll view).
  std::vector<std::function<void(float)>> listeners;

  static void Describe(FieldSet& f);

  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  void SetSize(float s);

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  int axis() const { return direction == "BottomToTop" ? 1 : 0; }
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 canvasPoint);
  void ShowValue();
  float HandleCentre() const;  // as a fraction of the track
  GameObject& Track() const;

  float grip_ = 0;
};

}  // namespace zv
