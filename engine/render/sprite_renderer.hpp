#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/world_drawable.hpp"

namespace zv {

// A picture placed in the world (not under a canvas), centred on its object and
// `size` world units across before the object's scale. World pictures draw
// under every canvas, lowest `sortingOrder` first, ties in tree order.
class SpriteRenderer : public Component, public WorldDrawable {
 public:
  PictureRef picture;
  Color color = Color::White();
  Vec2 size{1, 1};
  int sortingOrder = 0;
  bool flipX = false;

  static void Describe(FieldSet& f) {
    f.field("picture", &SpriteRenderer::picture)
        .field("color", &SpriteRenderer::color)
        .field("size", &SpriteRenderer::size)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("flipX", &SpriteRenderer::flipX);
  }

  // Flipping mirrors the picture inside the rectangle, so the shape (and what
  // taps hit) stays the same; the renderer reads flipX itself.
  Shape worldShape() const override {
    return {{-size.x / 2, -size.y / 2}, size, picture, color, sortingOrder};
  }
};

}  // namespace zv
