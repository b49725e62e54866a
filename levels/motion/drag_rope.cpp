/*
 * Turns the height of a drag into opposite moves of rope and plank, ignoring heights at or beyond
 * either limit.
 */
#include "levels/motion/drag_rope.hpp"

#include "levels/toolkit/world_height.hpp"

namespace zv {

void DragRope::OnDragDelegate(const PointerEvent& ev) {
  const float y = kit::PointerHeight(ev);
  if (!(kLowest < y && y < kHighest)) return;
  GameObject& rope = gameObject();
  // Read before the rope moves: going from 1.5 to 2 gives a difference of -0.5, which lowers the
  // plank by 0.5.
  const float old = kit::WorldHeight(rope);
  kit::SetWorldHeight(rope, y);
  kit::SetWorldHeight(*plankBoard, kit::WorldHeight(*plankBoard) + (old - y));
}

}  // namespace zv
