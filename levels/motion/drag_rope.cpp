#include "levels/motion/drag_rope.hpp"

#include "engine/ui/canvas_space.hpp"
#include "engine/ui/pointer_event.hpp"

namespace zv {

void DragRope::OnDragDelegate(const PointerEvent& ev) {
  // The camera looks straight down the z axis, so every point of the ray through
  // the finger has the finger's world y.
  const float y = ev.position.y / kCanvasUnitsPerWorldUnit;
  if (!(kLowest < y && y < kHighest)) return;
  GameObject& rope = gameObject();
  const Vec3 r = rope.position();
  rope.SetPosition({r.x, y, r.z});
  const Vec3 p = plankBoard->position();
  plankBoard->SetPosition({p.x, p.y + (r.y - y), p.z});
}

}  // namespace zv
