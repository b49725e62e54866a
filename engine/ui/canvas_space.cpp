/*
 * Maps objects onto the canvas and tests canvas points against their rectangles. CanvasMatrix
 * builds the mapping, asking OutermostCanvas whether the object sits under a canvas or in the
 * world. CanvasToLocal inverts it, and RectContains and FractionAlong measure in local units
 * through that inverse, so rotated and scaled objects need no special case.
 */
#include "engine/ui/canvas_space.hpp"

#include <algorithm>

namespace zv {

const GameObject* OutermostCanvas(const GameObject& obj) {
  const GameObject* found = nullptr;
  for (const GameObject* o = &obj; o; o = o->parent())
    if (o->GetComponent<Canvas>()) found = o;
  return found;
}

Affine CanvasMatrix(const GameObject& obj) {
  const GameObject* canvas = OutermostCanvas(obj);
  if (!canvas) {
    // The scale is 1920 / 10 = 192, so world x = 2 lands at canvas x = 384.
    const float s = kCanvasUnitsPerWorldUnit;
    return Affine{s, 0, 0, s, 0, 0} * obj.worldMatrix();
  }
  Affine m = obj.localMatrix();
  // Ends because the canvas is `obj` itself or an ancestor; when it is `obj`, the body never runs.
  for (const GameObject* o = &obj; o != canvas;) {
    o = o->parent();
    m = o->localMatrix() * m;
  }
  return m;
}

bool CanvasToLocal(const GameObject& obj, Vec2 canvasPoint, Vec2& local) {
  Affine inv;
  if (!CanvasMatrix(obj).Invert(inv)) return false;
  local = inv.Apply(canvasPoint);
  return true;
}

bool RectContains(const GameObject& obj, Vec2 canvasPoint) {
  Vec2 local, min, size;
  if (!CanvasToLocal(obj, canvasPoint, local)) return false;
  obj.LocalRect(min, size);
  return local.x >= min.x && local.x <= min.x + size.x && local.y >= min.y &&
         local.y <= min.y + size.y;
}

CanvasRect TransformedBounds(const Affine& m, Vec2 min, Vec2 size) {
  const Vec2 corners[] = {m.Apply(min), m.Apply({min.x + size.x, min.y}),
                          m.Apply({min.x, min.y + size.y}), m.Apply(min + size)};
  // Starts from a real corner, as rotation or negative scale can make any corner the extreme one.
  CanvasRect r{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
    r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
  }
  return r;
}

float FractionAlong(const GameObject& obj, Vec2 canvasPoint, int axis) {
  Vec2 local, min, size;
  if (!CanvasToLocal(obj, canvasPoint, local)) return 0;
  obj.LocalRect(min, size);
  const float len = axis == 0 ? size.x : size.y;
  if (std::fabs(len) < 1e-6f) return 0;
  return axis == 0 ? (local.x - min.x) / len : (local.y - min.y) / len;
}

}  // namespace zv
