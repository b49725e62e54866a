#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A rope that follows the finger up and down between y = 1 and y = 3 world
// units, moving the plank board the other way by as much. The rope takes the
// drag through its collider.
class DragRope : public Component {
 public:
  static constexpr float kLowest = 1;
  static constexpr float kHighest = 3;

  Ref<GameObject> plankBoard;

  static void Describe(FieldSet& f) { f.field("plankBoard", &DragRope::plankBoard); }

  bool HandlesPointer() const override { return true; }
  void OnDrag(const PointerEvent& ev) override { OnDragDelegate(ev); }
  void OnDragDelegate(const PointerEvent& ev);
};

}  // namespace zv
