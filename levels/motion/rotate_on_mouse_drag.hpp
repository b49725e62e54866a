#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"

namespace zv {

// Dragging sideways from the object turns it about the screen's axis in place:
// each frame while the finger that pressed it is down, by that frame's
// horizontal movement (screen units) × rotationSpeed degrees. The object takes
// the press through its collider, or its rectangle on a canvas.
class RotateOnMouseDrag : public Component {
 public:
  float rotationSpeed = 0.2f;

  static void Describe(FieldSet& f) { f.field("rotationSpeed", &RotateOnMouseDrag::rotationSpeed); }

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& ev) override;
  void OnPointerUp(const PointerEvent& ev) override;
  void OnDisable() override { held_ = false; }
  void Update() override;
  void OnMouseDrag();

 private:
  bool held_ = false;
  Vec2 last_{};
};

}  // namespace zv
