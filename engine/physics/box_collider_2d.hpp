#pragma once

#include "engine/physics/collider_2d.hpp"

namespace zv {

// A rectangle `size` world units across (before the object's scale), centred on
// the object's origin plus the offset.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  static void Describe(FieldSet& f) {
    Collider2D::Describe(f);
    f.field("size", &BoxCollider2D::size);
  }

 protected:
  void Outlines(std::vector<Outline>& out) const override {
    if (size.x <= 0 || size.y <= 0) return;  // no area: nothing to collide with
    const Vec2 h = size * 0.5f;
    out.push_back({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
  }
};

}  // namespace zv
