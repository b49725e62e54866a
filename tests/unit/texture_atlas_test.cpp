#include "engine/render/texture_atlas.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zv {
namespace {

class TextureAtlasTest : public ::testing::Test {
 protected:
  static constexpr int kSide = TextureAtlas::kPageSide;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;

  void SetUp() override { ASSERT_NE(renderer, nullptr); }
  ~TextureAtlasTest() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }

  // The page as drawn one to one, pixel for pixel.
  std::uint32_t PagePixel(SDL_Texture* page, int x, int y) {
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, page, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
};

// A piece lands whole on its page with its edge pixels repeated once round it,
// which is what filtering at its edge would read from a texture of its own.
TEST_F(TextureAtlasTest, APieceKeepsItsPixelsAndItsEdgesRepeatedRoundIt) {
  // 3 x 2 pixels, a different colour each, from a picture 5 pixels wide.
  std::vector<std::uint32_t> picture(5 * 2, 0);
  const std::uint32_t piece[2][3] = {{0xff100000u, 0xff200000u, 0xff300000u},
                                     {0xff400000u, 0xff500000u, 0x80600000u}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) picture[y * 5 + x + 1] = piece[y][x];
  TextureAtlas atlas(renderer);
  const TextureAtlas::Place at = atlas.Add(&picture[1], 5, 3, 2);
  ASSERT_NE(at.page, nullptr);
  for (int y = -1; y <= 2; ++y)
    for (int x = -1; x <= 3; ++x) {
      const std::uint32_t want = piece[std::clamp(y, 0, 1)][std::clamp(x, 0, 2)];
      EXPECT_EQ(PagePixel(at.page, at.x + x, at.y + y), want) << x << "," << y;
    }
}

// Pieces never overlap, with their repeated edges; one too large or with every
// page full is refused, and a page comes back once nothing on it is used.
TEST_F(TextureAtlasTest, PiecesShareAPageUntilItIsFullAndComeBackWithIt) {
  TextureAtlas atlas(renderer);
  const std::vector<std::uint32_t> pixels(256 * 256, 0xff336699u);
  EXPECT_EQ(atlas.Add(pixels.data(), 257, 257, 10).page, nullptr);
  EXPECT_EQ(atlas.pages(), 0u);

  struct Box {
    int page, x, y;
  };
  std::vector<Box> placed;
  for (;;) {
    const TextureAtlas::Place at = atlas.Add(pixels.data(), 256, 250, 250);
    if (!at.page) break;
    placed.push_back({at.pageIndex, at.x, at.y});
    ASSERT_LT(placed.size(), 1000u) << "the atlas never fills";
  }
  // As many 252-pixel squares (the piece and its edges) as a page's side holds, squared.
  const int perSide = TextureAtlas::kPageSide / 252;
  EXPECT_EQ(placed.size(), static_cast<std::size_t>(perSide * perSide * TextureAtlas::kMaxPages));
  EXPECT_EQ(atlas.pages(), static_cast<std::size_t>(TextureAtlas::kMaxPages));
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const Box &a = placed[i], &b = placed[j];
      if (a.page != b.page) continue;
      const bool apart = a.x + 251 <= b.x - 1 || b.x + 251 <= a.x - 1 || a.y + 251 <= b.y - 1 ||
                         b.y + 251 <= a.y - 1;
      EXPECT_TRUE(apart) << "pieces " << i << " and " << j << " overlap";
    }
  // The last page emptied goes; a page with one piece left stays.
  for (const Box& b : placed)
    if (b.page == TextureAtlas::kMaxPages - 1) atlas.Release(b.page);
  atlas.Release(1);
  EXPECT_EQ(atlas.pages(), static_cast<std::size_t>(TextureAtlas::kMaxPages - 1));
  EXPECT_NE(atlas.Add(pixels.data(), 256, 250, 250).page, nullptr);
}

}  // namespace
}  // namespace zv
