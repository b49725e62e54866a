#include "engine/render/picture_raster.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/render/resample.hpp"
#include "engine/render/svg_raster.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

Pixels Filled(int w, int h, std::uint32_t argb) {
  return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb)};
}

// The rasters the web build draws from: what goes in comes out, and damage
// is refused, never read past.
TEST(PictureRaster, RoundTripsPixelsAndIntrinsicSize) {
  Pixels p = Filled(3, 2, 0x80ff2010u);
  p.rgba[4] = 0x00000000u;
  p.rgba[5] = 0xff010203u;
  const auto bytes = EncodePictureRaster({{24.5, 40}, p});
  ASSERT_TRUE(bytes);
  const auto back = DecodePictureRaster(*bytes, "test");
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->intrinsic.width, 24.5);
  EXPECT_DOUBLE_EQ(back->intrinsic.height, 40);
  EXPECT_EQ(back->pixels.width, 3);
  EXPECT_EQ(back->pixels.height, 2);
  EXPECT_EQ(back->pixels.rgba, p.rgba);
}

TEST(PictureRaster, RefusesDamagedFiles) {
  const auto good = *EncodePictureRaster({{8, 8}, Filled(8, 8, 0xff336699u)});
  std::vector<std::vector<std::uint8_t>> damaged;
  damaged.push_back({});
  damaged.emplace_back(good.begin(), good.begin() + 10);  // header cut short
  damaged.emplace_back(good.begin(), good.end() - 4);     // pixels cut short
  damaged.push_back(good), damaged.back()[0] = 'X';       // not our magic
  damaged.push_back(good), damaged.back()[4] = 9;         // unknown version
  damaged.push_back(good), damaged.back()[19] = 0x7f;     // absurd width
  damaged.push_back(good), damaged.back()[16] = 9;        // width disagrees with the pixels
  damaged.push_back(good), damaged.back()[8] = damaged.back()[9] = damaged.back()[10] =
                               damaged.back()[11] = 0;  // no intrinsic width
  damaged.push_back(good), damaged.back()[30] ^= 0xff;  // corrupt deflate stream
  for (std::size_t i = 0; i < damaged.size(); ++i)
    EXPECT_FALSE(DecodePictureRaster(damaged[i], "damaged")) << "case " << i;
}

TEST(PictureRaster, RasterOfAGamePictureMatchesTheSvgAtItsSize) {
  test::TempDir dir;
  const auto svg = dir.path() / "tile.svg";
  std::ofstream(svg)
      << ("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
          "<rect width='10' height='10' fill='#ff0000'/><rect x='10' width='10' height='10' "
          "fill='#0000ff'/></svg>");
  const auto pixels = RasteriseSvg(svg, 20, 10);
  ASSERT_TRUE(pixels);
  const auto back = DecodePictureRaster(*EncodePictureRaster({{20, 10}, *pixels}), "tile");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels.At(2, 5), 0xffff0000u);
  EXPECT_EQ(back->pixels.At(17, 5), 0xff0000ffu);
  EXPECT_EQ(RasterFileOf(svg).filename(), "tile.svg.zvpx");
}

// Stretching a raster to the size it is drawn at.
TEST(Resample, KeepsFlatColourAndEdgesBothWays) {
  // Left half red, right half blue, 8 x 4.
  Pixels p = Filled(8, 4, 0xffff0000u);
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) p.rgba[static_cast<std::size_t>(y) * 8 + x] = 0xff0000ffu;
  for (const auto& [w, h] : {std::pair{16, 8}, std::pair{4, 2}, std::pair{3, 7}, std::pair{1, 1}}) {
    const Pixels r = Resample(p, w, h);
    ASSERT_EQ(r.width, w);
    ASSERT_EQ(r.height, h);
    ASSERT_EQ(r.rgba.size(), static_cast<std::size_t>(w) * h);
    for (const std::uint32_t c : r.rgba) {
      EXPECT_EQ(c >> 24, 0xffu) << w << "x" << h;  // opaque stays opaque
      EXPECT_EQ((c >> 8) & 0xff, 0u);              // no green from nowhere
    }
    if (w >= 4) {
      EXPECT_EQ(r.At(0, 0), 0xffff0000u) << w << "x" << h;
      EXPECT_EQ(r.At(w - 1, h - 1), 0xff0000ffu) << w << "x" << h;
    }
  }
  EXPECT_EQ(Resample(p, 8, 4).rgba, p.rgba);
}

// A screen a pixel wider than the layout: every pixel is one of the source's,
// none a blend, and the edges stay where they were.
TEST(Resample, NearlyTheSameSizeKeepsPixelsCrisp) {
  Pixels p = Filled(512, 3, 0xff000000u);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 512; x += 2) p.rgba[static_cast<std::size_t>(y) * 512 + x] = 0xffffffffu;
  for (const auto& [w, h] : {std::pair{513, 3}, std::pair{511, 3}, std::pair{514, 3}}) {
    const Pixels r = Resample(p, w, h);
    ASSERT_EQ(r.rgba.size(), static_cast<std::size_t>(w) * h);
    for (const std::uint32_t c : r.rgba) EXPECT_TRUE(c == 0xff000000u || c == 0xffffffffu) << w;
    EXPECT_EQ(r.At(0, 0), p.At(0, 0)) << w;
    EXPECT_EQ(r.At(w - 1, h - 1), p.At(511, 2)) << w;
  }
}

TEST(Resample, TransparentPixelsLendNoColour) {
  // Opaque white beside fully transparent black: the blend at the edge is
  // white at partial alpha, not grey.
  Pixels p = Filled(4, 1, 0x00000000u);
  p.rgba[0] = p.rgba[1] = 0xffffffffu;
  const Pixels r = Resample(p, 8, 1);
  for (const std::uint32_t c : r.rgba) {
    if ((c >> 24) == 0) continue;
    EXPECT_EQ(c & 0xffffffu, 0xffffffu) << std::hex << c;
  }
}

}  // namespace
}  // namespace zv
