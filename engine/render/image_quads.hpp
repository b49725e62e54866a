#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace zv {

// A piece of a picture: a rectangle in the object's local units (y up) and the
// part of the texture it shows, in texture fractions (v = 0 at the top row).
struct ImageQuad {
  Vec2 min, size;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

enum class ImageMode { kSimple, kSliced, kFilled };

// An Image's `type` field; anything unknown draws as a simple picture.
ImageMode ParseImageMode(std::string_view type);

struct ImageShape {
  ImageMode mode = ImageMode::kSimple;
  Vec2 rectMin, rectSize;  // the object's rectangle, local units
  Vec2 picture{1, 1};      // the picture's own size (canvas units), for borders and aspect
  float border = 0;        // nine-slice border, in the picture's units
  float fill = 1;          // visible fraction from the left, for kFilled
  bool preserveAspect = false;
  bool flipX = false;
};

// The pieces that draw the shape: one for a simple or filled picture, up to
// nine for a sliced one. Sliced corners keep `border` units where the
// rectangle has room and shrink together where it has not, so opposite
// borders never overlap.
std::vector<ImageQuad> LayOutImage(const ImageShape& shape);

}  // namespace zv
