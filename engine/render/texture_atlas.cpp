/*
 * Packs small pixel blocks into shared 512 x 512 textures. Add tries the live pages in order, lets
 * Fit claim a spot on a shelf, and opens another page if none has room. It then uploads the block
 * with a one-pixel border and counts it as live on that page. Release lowers that count, so each
 * successful Add needs one matching Release with the returned page index.
 */
#include "engine/render/texture_atlas.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace zv {

// The renderer must still exist here, since SDL_DestroyRenderer frees its own textures.
TextureAtlas::~TextureAtlas() {
  for (Page& page : pages_)
    if (page.texture) SDL_DestroyTexture(page.texture);
}

std::size_t TextureAtlas::pages() const {
  return static_cast<std::size_t>(
      std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture; }));
}

bool TextureAtlas::Fit(Page& page, int w, int h, int& x, int& y) {
  // The lowest shelf the piece fits without wasting most of its height.
  Shelf* best = nullptr;
  // A padded height of 22 accepts shelves 22 to 37 high (22 + 11 + 4), so short pieces don't use
  // up tall shelves.
  for (Shelf& shelf : page.shelves)
    if (shelf.height >= h && shelf.height <= h + h / 2 + 4 && shelf.nextX + w <= kPageSide &&
        (!best || shelf.height < best->height))
      best = &shelf;
  if (!best) {
    if (page.nextY + h > kPageSide) return false;
    page.shelves.push_back({page.nextY, h, 0});
    page.nextY += h;
    best = &page.shelves.back();
  }
  x = best->nextX;
  y = best->y;
  best->nextX += w;
  return true;
}

TextureAtlas::Place TextureAtlas::Add(const std::uint32_t* first, int stride, int w, int h) {
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {};
  const int pw = w + 2, ph = h + 2;
  int x = 0, y = 0;
  int index = -1;
  for (std::size_t i = 0; i < pages_.size() && index < 0; ++i)
    if (pages_[i].texture && Fit(pages_[i], pw, ph, x, y)) index = static_cast<int>(i);
  if (index < 0) {
    if (pages() >= static_cast<std::size_t>(kMaxPages)) return {};
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (!texture) {
      spdlog::debug("textures: no atlas page: {}", SDL_GetError());
      return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Reusing a released slot keeps the other indices unchanged, which callers still hold for
    // Release.
    const auto empty = std::find_if(pages_.begin(), pages_.end(),
                                    [](const Page& p) { return p.texture == nullptr; });
    index = static_cast<int>(empty - pages_.begin());
    if (empty == pages_.end()) pages_.emplace_back();
    pages_[index] = Page{texture, {}, 0, 0};
    if (!Fit(pages_[index], pw, ph, x, y)) return {};
  }
  // The piece with its edges repeated once round it.
  scratch_.resize(static_cast<std::size_t>(pw) * ph);
  // Clamping repeats the outer rows: with h = 3, the five rows read source rows 0, 0, 1, 2, 2.
  for (int row = 0; row < ph; ++row) {
    const std::uint32_t* src =
        first + static_cast<std::ptrdiff_t>(std::clamp(row - 1, 0, h - 1)) * stride;
    std::uint32_t* dst = &scratch_[static_cast<std::size_t>(row) * pw];
    dst[0] = src[0];
    std::copy(src, src + w, dst + 1);
    dst[pw - 1] = src[w - 1];
  }
  Page& page = pages_[index];
  const SDL_Rect rect{x, y, pw, ph};
  SDL_UpdateTexture(page.texture, &rect, scratch_.data(), pw * 4);
  ++page.live;
  return {page.texture, index, x + 1, y + 1};
}

void TextureAtlas::Release(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= static_cast<int>(pages_.size())) return;
  Page& page = pages_[pageIndex];
  if (--page.live > 0) return;
  // An empty page starts again; all but the first go, so that memory
  // follows what the screens use.
  if (pageIndex == 0) {
    // Page 0 keeps its texture; forgetting the shelves is enough, as later uploads overwrite the
    // old pixels.
    page.shelves.clear();
    page.nextY = 0;
    page.live = 0;
    return;
  }
  SDL_DestroyTexture(page.texture);
  page = Page{};
}

}  // namespace zv
