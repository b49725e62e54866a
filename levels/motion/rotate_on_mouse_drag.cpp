/*
 * Follows the pointer while the object is held, turning it by the horizontal movement since the
 * last reading. Press, frame updates and lift share last_, so no movement is counted twice.
 */
#include "levels/motion/rotate_on_mouse_drag.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/input/input.hpp"

namespace zv {

void RotateOnMouseDrag::OnPointerDown(const PointerEvent&) {
  held_ = true;
  // Starting from the press position keeps the first frame from turning the object by an old
  // distance.
  last_ = engine().services().input().mousePosition();
}

void RotateOnMouseDrag::OnPointerUp(const PointerEvent&) {
  // The lift's own movement still turns the object.
  OnMouseDrag();
  // Cleared last, because OnMouseDrag does nothing once the hold is off.
  held_ = false;
}

void RotateOnMouseDrag::Update() {
  if (held_) OnMouseDrag();
}

void RotateOnMouseDrag::OnMouseDrag() {
  if (!held_) return;
  const Vec2 now = engine().services().input().mousePosition();
  const float dx = now.x - last_.x;
  last_ = now;
  GameObject& obj = gameObject();
  obj.SetLocalRotation(obj.localRotation() + dx * rotationSpeed);
}

}  // namespace zv
