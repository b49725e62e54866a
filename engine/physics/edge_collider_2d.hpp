#pragma once

#include "engine/physics/collider_2d.hpp"

namespace zv {

// A thin boundary through `points` in order, each segment solid from both
// sides; it has no area, so nothing is inside it.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

  static void Describe(FieldSet& f) {
    Collider2D::Describe(f);
    f.field("points", &EdgeCollider2D::points);
  }

 protected:
  void Outlines(std::vector<Outline>& out) const override {
    for (std::size_t i = 1; i < points.size(); ++i)
      if (!(points[i - 1] == points[i])) out.push_back({points[i - 1], points[i]});
  }
};

}  // namespace zv
