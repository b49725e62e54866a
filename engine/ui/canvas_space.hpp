#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/canvas.hpp"

namespace zv {

// The camera is 10 world units tall over the canvas's 1920 units, centred on the origin.
inline constexpr float kCanvasUnitsPerWorldUnit = Canvas::kHeight / 10.0f;

// An axis-aligned rectangle in canvas units.
struct CanvasRect {
  Vec2 min, max;

  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  CanvasRect Intersect(const CanvasRect& o) const {
    return {{std::fmax(min.x, o.min.x), std::fmax(min.y, o.min.y)},
            {std::fmin(max.x, o.max.x), std::fmin(max.y, o.max.y)}};
  }
};

// The outermost object with a Canvas above `obj` (itself included), or null.
const GameObject* OutermostCanvas(const GameObject& obj);

// Where an object's local units land on the canvas. Under a canvas this is the
// chain of transforms from the outermost canvas down, so a canvas counts as the
// screen wherever it sits; elsewhere it is the world seen by the camera.
Affine CanvasMatrix(const GameObject& obj);

// The point in the object's local units over a canvas point; false when the
// object is squashed flat and covers no area.
bool CanvasToLocal(const GameObject& obj, Vec2 canvasPoint, Vec2& local);

// True when the canvas point lies in the object's rectangle.
bool RectContains(const GameObject& obj, Vec2 canvasPoint);

// Bounds of the rectangle (min, size) carried by `m`.
CanvasRect TransformedBounds(const Affine& m, Vec2 min, Vec2 size);

// Where a canvas point falls along one axis (0: x, 1: y) of the object's
// rectangle, 0 at its min edge and 1 at its max edge, unclamped.
float FractionAlong(const GameObject& obj, Vec2 canvasPoint, int axis);

}  // namespace zv
