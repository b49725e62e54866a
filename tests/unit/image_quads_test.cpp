/*
 * Pins the quads that LayOutImage returns for sliced, filled and simple images, and two label
 * helpers. The image tests fill an ImageShape, lay it out and compare position, size and texture
 * coordinates with numbers worked out by hand. The label tests cover how an alignment name maps to
 * two axes and which inputs alter the string from LabelKey.
 */
#include "engine/render/image_quads.hpp"

#include <gtest/gtest.h>

#include "engine/render/label_style.hpp"

namespace zv {
namespace {

// Compared with the rectangle's own area: a missing or oversized piece changes the sum, but a
// misplaced one does not, so positions need their own checks.
float Area(const std::vector<ImageQuad>& quads) {
  float a = 0;
  for (const auto& q : quads) a += q.size.x * q.size.y;
  return a;
}

// Centres the rectangle on the origin, so 600 by 300 spans -300 to 300 and -150 to 150.
ImageShape Sliced(Vec2 size, Vec2 picture, float border) {
  ImageShape s;
  s.mode = ImageMode::kSliced;
  s.rectMin = size * -0.5f;
  s.rectSize = size;
  s.picture = picture;
  s.border = border;
  return s;
}

TEST(ImageQuads, SlicedCornersKeepTheirSizeAndTheMiddleStretches) {
  // A border of 24 on a 96 picture puts the cuts at 0.25 and 0.75 of the texture, and leaves 600 -
  // 48 = 552 by 300 - 48 = 252 for the middle.
  const auto quads = LayOutImage(Sliced({600, 300}, {96, 96}, 24));
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_FLOAT_EQ(Area(quads), 600 * 300);
  // Reading order from the top left; v runs down the texture while y runs up.
  const ImageQuad& topLeft = quads[0];
  // min is the lower left corner, so the top edge at 150 less the border of 24 gives 126.
  EXPECT_EQ(topLeft.min, (Vec2{-300, 126}));
  EXPECT_EQ(topLeft.size, (Vec2{24, 24}));
  EXPECT_FLOAT_EQ(topLeft.u1, 0.25f);
  EXPECT_FLOAT_EQ(topLeft.v1, 0.25f);
  const ImageQuad& middle = quads[4];
  EXPECT_EQ(middle.size, (Vec2{552, 252}));
  EXPECT_FLOAT_EQ(middle.u0, 0.25f);
  EXPECT_FLOAT_EQ(middle.v1, 0.75f);
  const ImageQuad& bottomRight = quads[8];
  EXPECT_EQ(bottomRight.min, (Vec2{276, -150}));
  EXPECT_FLOAT_EQ(bottomRight.u1, 1);
  EXPECT_FLOAT_EQ(bottomRight.v1, 1);
}

TEST(ImageQuads, SlicedBordersNeverOverlap) {
  const struct {
    Vec2 rect, picture;
    float border;
    std::size_t pieces;
  } cases[] = {
      {{40, 300}, {96, 96}, 24, 6},   // too narrow for both side borders: no middle column
      {{600, 30}, {600, 40}, 20, 6},  // a track: top and bottom halves only
      {{600, 300}, {96, 96}, 80, 4},  // border beyond half the picture: corners only
      {{600, 300}, {96, 96}, 0, 1},   // no border: a plain stretch
  };
  for (const auto& c : cases) {
    const auto quads = LayOutImage(Sliced(c.rect, c.picture, c.border));
    EXPECT_EQ(quads.size(), c.pieces) << c.rect.x << "x" << c.rect.y << " b" << c.border;
    EXPECT_FLOAT_EQ(Area(quads), c.rect.x * c.rect.y);
    // A row or column with no extent must be left out, not returned as an empty quad.
    for (const auto& q : quads) EXPECT_GT(q.size.x * q.size.y, 0);
  }
}

TEST(ImageQuads, FilledPreservedAndFlipped) {
  ImageShape s;
  s.rectMin = {0, 0};
  s.rectSize = {200, 100};
  s.picture = {50, 50};
  s.mode = ImageMode::kFilled;
  // 0.3 of 200 is 60, and u1 stops at 0.3 too: the picture is cropped, not squeezed.
  s.fill = 0.3f;
  auto q = LayOutImage(s);
  ASSERT_EQ(q.size(), 1u);
  EXPECT_FLOAT_EQ(q[0].size.x, 60);
  EXPECT_FLOAT_EQ(q[0].u1, 0.3f);
  s.fill = 0;
  EXPECT_TRUE(LayOutImage(s).empty());

  s.mode = ImageMode::kSimple;
  // The square picture grows to the height of 100 and is centred in 200, leaving 50 on each side.
  // The fill of 0 set above must not matter in simple mode.
  s.preserveAspect = true;
  q = LayOutImage(s);
  EXPECT_EQ(q[0].min, (Vec2{50, 0}));
  EXPECT_EQ(q[0].size, (Vec2{100, 100}));

  s.preserveAspect = false;
  s.flipX = true;
  q = LayOutImage(s);
  EXPECT_EQ(q[0].min, (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(q[0].u0, 1);
  EXPECT_FLOAT_EQ(q[0].u1, 0);
}

TEST(LabelStyle, AlignmentNamesBothAxes) {
  const struct {
    const char* name;
    HAlign h;
    VAlign v;
  } cases[] = {
      {"UpperLeft", HAlign::kLeft, VAlign::kTop},
      {"UpperCenter", HAlign::kCentre, VAlign::kTop},
      {"MiddleRight", HAlign::kRight, VAlign::kMiddle},
      {"MiddleCenter", HAlign::kCentre, VAlign::kMiddle},
      {"LowerLeft", HAlign::kLeft, VAlign::kBottom},
      {"LowerRight", HAlign::kRight, VAlign::kBottom},
      {"Sideways", HAlign::kCentre, VAlign::kMiddle},
      {"", HAlign::kCentre, VAlign::kMiddle},
  };
  for (const auto& c : cases) {
    HAlign h{};
    VAlign v{};
    // A name that is not known, such as Sideways, must give centre and middle.
    ParseAlignment(c.name, h, v);
    EXPECT_EQ(h, c.h) << c.name;
    EXPECT_EQ(v, c.v) << c.name;
  }
}

TEST(LabelStyle, KeyChangesWithWhatChangesTheDrawing) {
  TextStyle base;
  const std::string key = LabelKey("Door", base, 400, 100);
  TextStyle bold = base;
  bold.bold = true;
  TextStyle fit = base;
  fit.best_fit = true;
  TextStyle recoloured = base;
  recoloured.color = Color::Red();
  EXPECT_NE(LabelKey("Door", bold, 400, 100), key);
  EXPECT_NE(LabelKey("Door", fit, 400, 100), key);
  EXPECT_NE(LabelKey("Door", base, 401, 100), key);
  EXPECT_NE(LabelKey("Doors", base, 400, 100), key);
  EXPECT_EQ(LabelKey("Door", recoloured, 400, 100), key);  // colour is applied when drawn
}

}  // namespace
}  // namespace zv
