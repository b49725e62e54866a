/*
 * Converts between world heights and the units that pointers and objects are placed in.
 */
#include "levels/toolkit/world_height.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/ui/canvas_space.hpp"

namespace zv::kit {

float PointerHeight(const PointerEvent& ev) {
  return ev.position.y / kCanvasUnitsPerWorldUnit;
}

float WorldHeight(const GameObject& obj) {
  // The factor depends on the object, so it is looked up for each one; SetWorldHeight multiplies
  // by the same factor.
  return obj.position().y / PlacementUnitsPerWorldUnit(obj);
}

void SetWorldHeight(GameObject& obj, float y) {
  const Vec3 p = obj.position();
  obj.SetPosition({p.x, y * PlacementUnitsPerWorldUnit(obj), p.z});
}

}  // namespace zv::kit
