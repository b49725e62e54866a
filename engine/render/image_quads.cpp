#include "engine/render/image_quads.hpp"

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

ImageQuad Whole(Vec2 min, Vec2 size) {
  return {min, size};
}

// A picture kept at its own aspect, as large as fits, centred in the rectangle.
ImageQuad Fitted(const ImageShape& s) {
  if (s.picture.x <= 0 || s.picture.y <= 0) return Whole(s.rectMin, s.rectSize);
  const float scale = std::min(s.rectSize.x / s.picture.x, s.rectSize.y / s.picture.y);
  const Vec2 size = s.picture * scale;
  return Whole(s.rectMin + (s.rectSize - size) * 0.5f, size);
}

std::vector<ImageQuad> Sliced(const ImageShape& s) {
  const float border = std::max(0.0f, s.border);
  // The border may not take more than half the picture, nor half the rectangle.
  const float bu = s.picture.x > 0 ? std::min(0.5f, border / s.picture.x) : 0.0f;
  const float bv = s.picture.y > 0 ? std::min(0.5f, border / s.picture.y) : 0.0f;
  // A border that takes half the picture leaves no middle band to stretch: the
  // corners then share the whole rectangle instead of smearing one texel row.
  const float halfX = std::fabs(s.rectSize.x) / 2, halfY = std::fabs(s.rectSize.y) / 2;
  const float bx = bu >= 0.5f ? halfX : std::min(bu * s.picture.x, halfX);
  const float by = bv >= 0.5f ? halfY : std::min(bv * s.picture.y, halfY);
  const Vec2 lo = s.rectMin, hi = s.rectMin + s.rectSize;
  const float xs[4] = {lo.x, lo.x + bx, hi.x - bx, hi.x};
  const float us[4] = {0, bu, 1 - bu, 1};
  const float ys[4] = {hi.y, hi.y - by, lo.y + by, lo.y};  // top row first, as v runs
  const float vs[4] = {0, bv, 1 - bv, 1};
  std::vector<ImageQuad> out;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const float w = xs[col + 1] - xs[col], h = ys[row] - ys[row + 1];
      if (w <= 0 || h <= 0) continue;
      out.push_back({{xs[col], ys[row + 1]}, {w, h}, us[col], vs[row], us[col + 1], vs[row + 1]});
    }
  }
  return out;
}

}  // namespace

ImageMode ParseImageMode(std::string_view type) {
  if (type == "Sliced") return ImageMode::kSliced;
  if (type == "Filled") return ImageMode::kFilled;
  return ImageMode::kSimple;
}

std::vector<ImageQuad> LayOutImage(const ImageShape& shape) {
  std::vector<ImageQuad> out;
  switch (shape.mode) {
    case ImageMode::kSliced:
      out = Sliced(shape);
      break;
    case ImageMode::kFilled: {
      const float f = std::clamp(shape.fill, 0.0f, 1.0f);
      if (f > 0)
        out.push_back({shape.rectMin, {shape.rectSize.x * f, shape.rectSize.y}, 0, 0, f, 1});
      break;
    }
    case ImageMode::kSimple:
      out.push_back(shape.preserveAspect ? Fitted(shape) : Whole(shape.rectMin, shape.rectSize));
      break;
  }
  if (shape.flipX) {
    for (auto& q : out) {
      // Mirrored about the rectangle's centre line, texture and all.
      q.min.x = 2 * shape.rectMin.x + shape.rectSize.x - q.min.x - q.size.x;
      std::swap(q.u0, q.u1);
    }
  }
  return out;
}

}  // namespace zv
