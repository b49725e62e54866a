#pragma once

#include <optional>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/canvas_space.hpp"

namespace zv {

class Component;
class Engine;
class GameObject;
class Graphic;

// One thing to draw, in the order of drawing: later items cover earlier ones.
struct DrawItem {
  GameObject* object = nullptr;
  Component* source = nullptr;  // the Graphic, or the world drawable's component
  Graphic* graphic = nullptr;   // set for canvas items only
  PictureRef picture;           // what an Image or a world sprite shows now (empty: a plain fill)
  Affine matrix;                // local units to canvas units
  Vec2 rectMin, rectSize;       // the rectangle in local units
  Color color;                  // tint included
  std::optional<CanvasRect> clip;  // the masks above it, intersected

  // True when the canvas point lies in the rectangle and inside every mask.
  bool Covers(Vec2 canvasPoint) const;
};

// The frame's drawing order, which is also the order taps see, topmost last:
// the world first (by sorting order, then scene order), then each canvas by its
// sortingOrder and then scene order, depth first, parents under children and
// later siblings over earlier ones; a canvas inside one that overrides the
// sorting is taken out of it and placed as a canvas of its own order. Inactive
// objects and disabled components are left out.
std::vector<DrawItem> CollectDrawList(Engine& engine);

}  // namespace zv
