/*
 * Draws text through TextRaster and judges the result by its pixels rather than against stored
 * pictures. Draw renders and reports a failure, and FindInk reduces the image to the bounding box
 * and row bands of its visible pixels, which the tests then compare with margins, line counts and
 * font sizes. Many limits are loose because glyph shapes depend on the font. The last tests make
 * their own rasters to cover bad input and lifetimes.
 */
#include "engine/render/text_raster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zv {
namespace {

struct Ink {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
  int bands = 0;                                   // runs of rows holding ink
  bool empty() const { return right < left; }
};

Ink FindInk(const Pixels& p) {
  // The box starts inside out, with left and top past the far edges, so the first inked pixel sets
  // all four sides. With no ink, right stays -1 and empty() holds.
  Ink ink{p.width, p.height, -1, -1, 0};
  bool in_band = false;
  for (int y = 0; y < p.height; ++y) {
    bool row_has_ink = false;
    for (int x = 0; x < p.width; ++x) {
      // Pixels under about a quarter alpha count as blank, so faint smoothed edges neither widen
      // the box nor bridge the gap between two lines.
      if (AlphaOf(p.At(x, y)) < 64) continue;
      row_has_ink = true;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
    // A band is counted on its first inked row and ends at a blank one. It equals a line of text
    // only if the letters leave no blank row between them: a lone "i" would give two, its dot and
    // its stem.
    if (row_has_ink && !in_band) ++ink.bands;
    in_band = row_has_ink;
  }
  return ink;
}

class TextRasterTest : public testing::Test {
 protected:
  // An expectation does not stop the test, so a failed render is reported here and an empty image
  // handed back for the caller to go on with.
  TextImage Draw(std::string_view text, const TextStyle& style, int w, int h) {
    auto image = raster_.Render(text, style, w, h);
    EXPECT_TRUE(image.has_value()) << text;
    return image ? std::move(*image) : TextImage{};
  }

  TextRaster raster_;
};

TEST_F(TextRasterTest, BoxIsTransparentAroundTheInk) {
  const TextImage image = Draw("Door", TextStyle{.size = 40}, 300, 100);
  EXPECT_EQ(image.pixels.width, 300);
  EXPECT_EQ(image.pixels.height, 100);
  EXPECT_EQ(image.pixels.At(299, 99), 0u);
  EXPECT_FALSE(FindInk(image.pixels).empty());
  EXPECT_EQ(image.font_size, 40);
}

TEST_F(TextRasterTest, EmptyTextIsAnEmptyBox) {
  const TextImage image = Draw("", TextStyle{}, 50, 50);
  EXPECT_EQ(image.line_count, 0);
  EXPECT_TRUE(FindInk(image.pixels).empty());
}

TEST_F(TextRasterTest, NarrowerBoxWrapsIntoMoreLines) {
  const char* text = "Find the four digits hidden in this room";
  const TextStyle style{.size = 40};
  const TextImage wide = Draw(text, style, 1000, 600);
  const TextImage narrow = Draw(text, style, 300, 600);
  EXPECT_EQ(wide.line_count, 1);
  EXPECT_GT(narrow.line_count, wide.line_count);
  EXPECT_EQ(FindInk(narrow.pixels).bands, narrow.line_count);
  EXPECT_LT(FindInk(narrow.pixels).right, 300);
}

TEST_F(TextRasterTest, NewlineMakesTwoLines) {
  const TextImage image = Draw("Level\n17", TextStyle{.size = 40}, 600, 300);
  EXPECT_EQ(image.line_count, 2);
  EXPECT_EQ(FindInk(image.pixels).bands, 2);
}

TEST_F(TextRasterTest, LineSpacingSpreadsTheLines) {
  const auto height = [&](float spacing) {
    // From the top of the first A to the bottom of the second. The letter height is the same at
    // both spacings, so the difference is just the extra line advance.
    const Ink ink =
        FindInk(Draw("A\nA", TextStyle{.size = 40, .line_spacing = spacing}, 200, 400).pixels);
    return ink.bottom - ink.top;
  };
  EXPECT_GT(height(2.0f), height(1.0f) + 30);
}

TEST_F(TextRasterTest, BestFitShrinksLongTextUntilItFits) {
  const TextStyle style{.best_fit = true, .min_size = 12, .max_size = 120};
  const TextImage long_text =
      Draw("A very long hint that cannot possibly fit in this small box at the largest size", style,
           400, 160);
  EXPECT_LT(long_text.font_size, 120);
  EXPECT_GE(long_text.font_size, 12);
  const Ink ink = FindInk(long_text.pixels);
  // Ink on row 0 or row 159 could mean that a line was cut off, so both rows must be free of it.
  EXPECT_GT(ink.top, 0) << "clipped at the top";
  EXPECT_LT(ink.bottom, 159) << "clipped at the bottom";

  EXPECT_EQ(Draw("Go", style, 400, 160).font_size, 120);
  // One size larger than the one chosen must not fit, or the fit was not the best.
  const TextImage bigger =
      Draw("A very long hint that cannot possibly fit in this small box at the largest size",
           TextStyle{.size = long_text.font_size + 1}, 400, 4000);
  // The 4000 pixel box leaves the larger text room to run on, so its real bottom can be held
  // against the 160 rows of the fitted box.
  EXPECT_GT(FindInk(bigger.pixels).bottom, 160);
}

TEST_F(TextRasterTest, BestFitFallsBackToTheMinimum) {
  const TextStyle style{.best_fit = true, .min_size = 20, .max_size = 60};
  // Size 20 is returned although the text overflows: the minimum wins over fitting, and Render
  // still gives an image.
  EXPECT_EQ(Draw("far too much text for a tiny box", style, 60, 20).font_size, 20);
}

TEST_F(TextRasterTest, UnwrappedBestFitShrinksOneLineToTheBoxWidth) {
  const char* text = "Inserisci il codice";
  TextStyle style{.best_fit = true, .min_size = 20, .max_size = 60};
  const TextImage wrapped = Draw(text, style, 400, 140);
  EXPECT_EQ(wrapped.line_count, 2);
  style.wrap = false;
  const TextImage one = Draw(text, style, 400, 140);
  EXPECT_EQ(one.line_count, 1);
  EXPECT_LT(one.font_size, wrapped.font_size);
  EXPECT_LT(FindInk(one.pixels).right, 399);
  // What a label's layout is judged by matches what is drawn.
  const auto fit = raster_.Measure(text, style, 400, 140);
  ASSERT_TRUE(fit.has_value());
  EXPECT_EQ(fit->font_size, one.font_size);
  EXPECT_EQ(fit->line_count, 1);
  EXPECT_TRUE(fit->fits);
  // Too long even at the smallest size: still one line, and reported as not fitting.
  const auto over = raster_.Measure(text, style, 100, 140);
  ASSERT_TRUE(over.has_value());
  EXPECT_EQ(over->font_size, 20);
  EXPECT_EQ(over->line_count, 1);
  EXPECT_FALSE(over->fits);
}

// An accent must draw as a mark beside its letter (above, or below for the
// cedilla), not as a missing-glyph box of some other shape.
TEST_F(TextRasterTest, AccentsOfEveryShippedLanguageRender) {
  const TextStyle style{.size = 60, .valign = VAlign::kMiddle};
  for (const auto& [plain, accented] : {std::pair{"e", "é"},
                                        {"u", "ü"},
                                        {"a", "å"},
                                        {"n", "ñ"},
                                        {"o", "ö"},
                                        {"a", "à"},
                                        {"c", "ç"}}) {
    const Ink base = FindInk(Draw(plain, style, 100, 120).pixels);
    const Ink marked = FindInk(Draw(accented, style, 100, 120).pixels);
    ASSERT_FALSE(marked.empty()) << accented;
    EXPECT_GT(marked.bottom - marked.top, base.bottom - base.top + 5) << accented;
    // A mark above leaves the bottom row where it was, and a cedilla leaves the top row, so one
    // edge must match exactly.
    EXPECT_TRUE(marked.top == base.top || marked.bottom == base.bottom) << accented;
    EXPECT_NEAR(marked.right - marked.left, base.right - base.left, 6) << accented;
  }
}

struct AlignCase {
  HAlign h;
  VAlign v;
  int want_left_margin;  // -1: left margin equals right margin (centred)
  int want_top_margin;   // -1: top margin equals bottom margin (middle)
};

class Alignment : public TextRasterTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, PlacesTheBlockInTheBox) {
  constexpr int kW = 600, kH = 400;
  const auto& c = GetParam();
  const Ink ink = FindInk(
      Draw("Hello\nHello", TextStyle{.size = 48, .align = c.h, .valign = c.v}, kW, kH).pixels);
  // ink.right and ink.bottom are inclusive, hence the extra 1: ink reaching column 599 of 600
  // leaves a right margin of 0.
  const int left = ink.left, right = kW - 1 - ink.right, top = ink.top,
            bottom = kH - 1 - ink.bottom;
  switch (c.h) {
    case HAlign::kLeft:
      EXPECT_LT(left, 10);
      EXPECT_GT(right, 300);
      break;
    case HAlign::kRight:
      EXPECT_LT(right, 10);
      EXPECT_GT(left, 300);
      break;
    case HAlign::kCentre:
      EXPECT_NEAR(left, right, 4);
      break;
  }
  // The font's own ascent and descent pad the ink, so the margins are loose.
  switch (c.v) {
    case VAlign::kTop:
      EXPECT_LT(top, 20);
      EXPECT_GT(bottom, 200);
      break;
    case VAlign::kBottom:
      EXPECT_LT(bottom, 20);
      EXPECT_GT(top, 200);
      break;
    case VAlign::kMiddle:
      EXPECT_NEAR(top, bottom, 16);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(All, Alignment,
                         testing::Values(AlignCase{HAlign::kLeft, VAlign::kTop, 0, 0},
                                         AlignCase{HAlign::kCentre, VAlign::kMiddle, -1, -1},
                                         AlignCase{HAlign::kRight, VAlign::kBottom, 0, 0},
                                         AlignCase{HAlign::kRight, VAlign::kTop, 0, 0},
                                         AlignCase{HAlign::kLeft, VAlign::kBottom, 0, 0}));

TEST_F(TextRasterTest, ColourIsStraightAndAlphaScales) {
  const TextImage image =
      Draw("IIII", TextStyle{.size = 80, .color = {1, 0.5f, 0, 0.5f}, .bold = true}, 300, 120);
  std::uint32_t strongest = 0;
  // Alpha is the top byte. Thick bold stems should hold fully covered pixels, whose alpha is then
  // the style's own 0.5, about 128 of 255.
  for (const std::uint32_t p : image.pixels.rgba) strongest = std::max(strongest, p >> 24);
  EXPECT_NEAR(static_cast<int>(strongest), 128, 2);
  for (const std::uint32_t p : image.pixels.rgba) {
    if ((p >> 24) != strongest) continue;
    // Straight colour keeps its full strength whatever the alpha: 1, 0.5, 0 gives ff, 80, 00,
    // where premultiplying by 0.5 would give about 80, 40, 00. One pixel of the strongest alpha is
    // enough.
    EXPECT_EQ(p & 0x00ffffff, 0x00ff8000u);
    break;
  }
}

TEST_F(TextRasterTest, BoldIsHeavier) {
  const auto coverage = [&](bool bold) {
    const TextImage image = Draw("Zorvane", TextStyle{.size = 60, .bold = bold}, 600, 100);
    long sum = 0;
    for (const std::uint32_t p : image.pixels.rgba) sum += p >> 24;
    return sum;
  };
  // Summed alpha measures the total ink; bold must have over a tenth more, so slight differences
  // in smoothing do not pass.
  EXPECT_GT(coverage(true), coverage(false) * 11 / 10);
}

TEST(TextRaster, MissingFontsOrBadBoxesGiveNothing) {
  TextRaster nowhere("/nonexistent/fonts");
  EXPECT_FALSE(nowhere.Render("hi", TextStyle{}, 100, 100).has_value());
  EXPECT_FALSE(nowhere.Render("hi", TextStyle{.best_fit = true}, 100, 100).has_value());
  TextRaster raster;
  EXPECT_FALSE(raster.Render("hi", TextStyle{}, 0, 100).has_value());
  EXPECT_FALSE(raster.Render("hi", TextStyle{}, 100, -1).has_value());
  EXPECT_FALSE(raster.Render("hi", TextStyle{}, 100000, 10).has_value());
}

TEST(TextRaster, InvalidUtf8DoesNotCrash) {
  TextRaster raster;
  // ff and fe never occur in UTF-8, and c3 opens a two-byte sequence that the string ends before
  // finishing. An image must come back; its content is left open.
  const auto image = raster.Render("ab\xff\xfe\xc3", TextStyle{}, 200, 100);
  EXPECT_TRUE(image.has_value());
}

TEST(TextRaster, TwoOwnersCanLiveAndDieIndependently) {
  auto first = std::make_unique<TextRaster>();
  TextRaster second;
  // The first raster goes before the second has drawn anything, so whatever the two might share
  // has to outlast either one.
  first.reset();
  const auto image = second.Render("still here", TextStyle{}, 300, 100);
  ASSERT_TRUE(image.has_value());
  EXPECT_FALSE(FindInk(image->pixels).empty());
}

}  // namespace
}  // namespace zv
