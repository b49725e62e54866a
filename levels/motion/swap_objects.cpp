/*
 * Exchanges the positions of the tapped control and the blank, without testing whether they are
 * neighbours.
 */
#include "levels/motion/swap_objects.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void SwapObjects::SwapPositions() {
  GameObject& piece = kit::TappedControl(engine());
  GameObject& blank = *blankPos;
  // Saved first, as the next line overwrites it.
  const Vec3 was = piece.position();
  piece.SetPosition(blank.position());
  blank.SetPosition(was);
}

}  // namespace zv
