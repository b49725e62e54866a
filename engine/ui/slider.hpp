#pragma once

#include "engine/core/binding.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/pointer_event.hpp"

namespace zv {

// A value between `minValue` and `maxValue`, set by pressing or dragging along
// the track, left to right. The fill's right anchor and the handle's anchors
// follow the value. The track is the handle's parent (else the fill's parent,
// else the slider itself), so the value under the finger is where the handle goes.
class Slider : public Component, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  Binding onValueChanged;  // bound operations taking a number receive the value
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;

  static void Describe(FieldSet& f);

  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& ev) override;
  void OnDrag(const PointerEvent& ev) override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 canvasPoint);
  void ShowValue();
  GameObject& Track() const;

  float grip_ = 0;  // where on the handle the finger holds it, as a fraction of the track
};

}  // namespace zv
