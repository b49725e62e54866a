#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/pixels.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

// Small pictures and labels share a few large textures, so that a screen of
// cells, stars and numbers is drawn in a handful of draws rather than one per
// piece: on a GL driver each draw of its own costs as much as filling a large
// piece. Places are taken in shelves and given back a page at a time, once
// nothing on a page is used any more; when every page is full a caller makes a
// texture of its own, as it would without the atlas.
class TextureAtlas {
 public:
  static constexpr int kPageSide = 512;
  static constexpr int kMaxPages = 8;
  // The largest piece taken, on either side.
  static constexpr int kMaxSide = 256;

  struct Place {
    SDL_Texture* page = nullptr;
    int pageIndex = -1;
    int x = 0, y = 0;  // the piece's first pixel on the page
  };

  explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Copies `w` x `h` pixels from `first` (rows `stride` pixels apart) onto a
  // page, with its edge pixels repeated once round it so that filtering at the
  // piece's edge reads what a texture of its own would; nothing when it does
  // not fit.
  Place Add(const std::uint32_t* first, int stride, int w, int h);
  // The piece on page `pageIndex` is no longer used.
  void Release(int pageIndex);

  std::size_t pages() const;

 private:
  struct Shelf {
    int y, height, nextX;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int nextY = 0;
    int live = 0;
  };
  // A spot for w x h on the page, or false.
  static bool Fit(Page& page, int w, int h, int& x, int& y);

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace zv
