#include "engine/render/texture_cache.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zv {
namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;

  void SetUp() override { ASSERT_NE(renderer, nullptr); }
  ~TextureCacheTest() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

// A frame's textures are all worked out before it is drawn, so one that needs
// more than the budget keeps them all until its next frame.
TEST_F(TextureCacheTest, TexturesOfTheFrameBeingPreparedAreNeverEvicted) {
  const Pixels tile{5, 5, std::vector<std::uint32_t>(25, 0xff00ff00u)};  // 100 bytes
  TextureCache cache(renderer, 150);
  cache.BeginFrame();
  const CachedTexture* a = cache.Insert("a", tile);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(cache.Insert("b", tile), nullptr);
  EXPECT_EQ(cache.Find("a"), a);  // over budget, but both in this frame
  EXPECT_EQ(cache.entries(), 2u);
  cache.BeginFrame();
  EXPECT_EQ(cache.Find("b") != nullptr, true);
  ASSERT_NE(cache.Insert("c", tile), nullptr);
  // Last frame's "a" goes; "b" and "c" are this frame's.
  EXPECT_EQ(cache.Find("a"), nullptr);
  EXPECT_NE(cache.Find("b"), nullptr);
  EXPECT_NE(cache.Find("c"), nullptr);
  cache.BeginFrame();
  ASSERT_NE(cache.Insert("d", tile), nullptr);
  EXPECT_EQ(cache.entries(), 1u);
  EXPECT_LE(cache.bytes(), 150u);
}

// Trimmed, a texture keeps its ink and one bare pixel round it, within its
// own edges; a picture with no ink at all keeps nothing.
TEST_F(TextureCacheTest, TrimmingKeepsTheInkAndAPixelRoundIt) {
  const auto picture = [](int w, int h, std::initializer_list<std::pair<int, int>> inked,
                          std::uint32_t ink = 0x80102030u) {
    Pixels p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0x00ffffffu)};
    for (auto [x, y] : inked) p.rgba[static_cast<std::size_t>(y) * w + x] = ink;
    return p;
  };
  struct Case {
    const char* what;
    Pixels pixels;
    int x, y, w, h;
  } cases[] = {
      {"ink in the middle", picture(20, 10, {{5, 3}, {12, 6}}), 4, 2, 10, 6},
      {"ink on the edges", picture(20, 10, {{0, 0}, {19, 9}}), 0, 0, 20, 10},
      {"one inked pixel", picture(20, 10, {{19, 0}}), 18, 0, 2, 2},
      {"no ink", picture(20, 10, {}), 0, 0, 0, 0},
  };
  TextureCache cache(renderer, 1u << 20);
  int n = 0;
  for (const Case& c : cases) {
    const CachedTexture* t = cache.Insert(std::to_string(n++), c.pixels, true);
    ASSERT_NE(t, nullptr) << c.what;
    EXPECT_EQ(t->width, 20) << c.what;
    EXPECT_EQ(t->height, 10) << c.what;
    EXPECT_EQ((std::vector<int>{t->keptX, t->keptY, t->keptW, t->keptH}),
              (std::vector<int>{c.x, c.y, c.w, c.h}))
        << c.what;
    EXPECT_FALSE(t->opaque) << c.what;
  }
  // Opaque pictures are never trimmed, and are known as opaque.
  const CachedTexture* solid = cache.Insert("solid", picture(4, 4, {}, 0xff000000u), true);
  const Pixels full{4, 4, std::vector<std::uint32_t>(16, 0xff336699u)};
  const CachedTexture* opaque = cache.Insert("opaque", full, true);
  EXPECT_FALSE(solid->opaque);
  EXPECT_TRUE(opaque->opaque);
  EXPECT_FALSE(opaque->trimmed());
}

// The flat middle is all of one opaque colour and holds the middle pixel: a
// panel's border stays outside it, a spot in it cuts it short, a see-through
// middle has none.
TEST_F(TextureCacheTest, TheFlatMiddleIsOneOpaqueColourRoundTheMiddle) {
  constexpr std::uint32_t kFill = 0xfffff8efu, kRim = 0xffdcc3a2u;
  const auto panel = [&](std::uint32_t fill, std::initializer_list<std::pair<int, int>> spots) {
    Pixels p{20, 12, std::vector<std::uint32_t>(240, kRim)};
    for (int y = 2; y < 10; ++y)
      for (int x = 3; x < 17; ++x) p.rgba[static_cast<std::size_t>(y) * 20 + x] = fill;
    for (auto [x, y] : spots) p.rgba[static_cast<std::size_t>(y) * 20 + x] = kRim;
    return p;
  };
  TextureCache cache(renderer, 1u << 20);
  const CachedTexture* plain = cache.Insert("plain", panel(kFill, {}));
  EXPECT_EQ((std::vector<int>{plain->flatX0, plain->flatY0, plain->flatX1, plain->flatY1}),
            (std::vector<int>{3, 2, 17, 10}));
  EXPECT_EQ(plain->flat, kFill);

  const CachedTexture* spotted = cache.Insert("spotted", panel(kFill, {{5, 4}}));
  ASSERT_LT(spotted->flatX0, spotted->flatX1);
  for (int y = spotted->flatY0; y < spotted->flatY1; ++y)
    for (int x = spotted->flatX0; x < spotted->flatX1; ++x)
      ASSERT_TRUE(x != 5 || y != 4) << "the spot is inside the flat middle";
  EXPECT_TRUE(spotted->flatX0 <= 10 && 10 < spotted->flatX1 && spotted->flatY0 <= 6 &&
              6 < spotted->flatY1);

  const CachedTexture* glass = cache.Insert("glass", panel(0x80fff8efu, {}));
  EXPECT_EQ(glass->flatX0, glass->flatX1);
}

}  // namespace
}  // namespace zv
