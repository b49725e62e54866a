#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/math.hpp"

namespace zv {

// Mixed into a component that draws in the world, outside every canvas (a
// sprite). The draw list asks it what to draw; the object's world transform
// places it.
class WorldDrawable {
 public:
  struct Shape {
    Vec2 min{-0.5f, -0.5f};  // rectangle around the object's origin, in world units
    Vec2 size{1, 1};
    PictureRef picture;
    Color color = Color::White();
    int sortingOrder = 0;  // higher draws later, over lower
  };
  virtual Shape worldShape() const = 0;

 protected:
  ~WorldDrawable() = default;
};

}  // namespace zv
