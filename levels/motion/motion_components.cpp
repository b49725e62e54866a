/*
 * Registers the shared motion behaviours by name. Shake fetches the PhysicsController from its own
 * object when it starts, so an object using the first needs the second as well.
 */
#include "levels/motion/motion_components.hpp"

#include "engine/core/registry.hpp"
#include "levels/motion/drag_rope.hpp"
#include "levels/motion/physics_controller.hpp"
#include "levels/motion/rotate_button.hpp"
#include "levels/motion/rotate_on_mouse_drag.hpp"
#include "levels/motion/rotate_telescope.hpp"
#include "levels/motion/shake.hpp"
#include "levels/motion/slide_on_tilt.hpp"
#include "levels/motion/swap_objects.hpp"

namespace zv {

// The strings are independent of the class identifiers, so a renamed class keeps its registered
// name until its literal here is changed too.
void RegisterMotionComponents(ComponentRegistry& r) {
  r.Register<DragRope>("DragRope");
  r.Register<PhysicsController>("PhysicsController");
  r.Register<RotateButton>("RotateButton");
  r.Register<RotateOnMouseDrag>("RotateOnMouseDrag");
  r.Register<RotateTelescope>("RotateTelescope");
  r.Register<Shake>("Shake");
  r.Register<SlideOnTilt>("SlideOnTilt");
  r.Register<SwapObjects>("SwapObjects");
}

}  // namespace zv
