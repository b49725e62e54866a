#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/pixels.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

// One uploaded texture and what drawing it needs to know of its pixels.
struct CachedTexture {
  SDL_Texture* handle = nullptr;
  // The full size of the pixels it was made from.
  int width = 0, height = 0;
  // The part of those pixels it holds; the rest is wholly transparent and was
  // left out, as blending it changes nothing and costs as much as the rest.
  int keptX = 0, keptY = 0, keptW = 0, keptH = 0;
  // Every pixel is opaque: drawn at full alpha it needs no blending.
  bool opaque = false;
  // A rectangle of pixels [flatX0, flatX1) x [flatY0, flatY1) around the middle
  // that are all one opaque colour, `flat`: a piece sampled only from inside it
  // is that colour, and filling it costs far less than sampling a texture.
  // Empty when the middle pixel is not opaque.
  int flatX0 = 0, flatY0 = 0, flatX1 = 0, flatY1 = 0;
  std::uint32_t flat = 0;
  // Where the pixels sit when they share a page of an atlas (`page` >= 0):
  // their first pixel on a page of pageSide x pageSide.
  int page = -1;
  int atlasX = 0, atlasY = 0, pageSide = 0;

  bool trimmed() const { return keptX != 0 || keptY != 0 || keptW != width || keptH != height; }
};

// Textures uploaded to one renderer, by a caller's key, dropping the least
// recently used once the pixels held exceed the byte budget. A frame's textures
// are all worked out before any is drawn, so none used since the last
// BeginFrame is dropped: a frame that alone needs more than the budget holds
// it all until its next frame.
class TextureAtlas;

class TextureCache {
 public:
  // Small textures go into `atlas` when there is one and it has room.
  TextureCache(SDL_Renderer* renderer, std::size_t byte_budget, TextureAtlas* atlas = nullptr);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Starts a frame: the textures of the frame before may go again.
  void BeginFrame() { ++frame_; }
  // Null when the key was never inserted or has been evicted.
  const CachedTexture* Find(const std::string& key);
  // Uploads straight-alpha ARGB pixels; null (with a warning) when the renderer
  // refuses. `trim` leaves out the transparent margin, but for one pixel that
  // keeps the edge as it was for a texture drawn stretched.
  const CachedTexture* Insert(const std::string& key, const Pixels& pixels, bool trim = false);
  void Clear();

  std::size_t bytes() const { return bytes_; }
  std::size_t entries() const { return entries_.size(); }
  std::size_t uploads() const { return uploads_; }

 private:
  struct Entry {
    CachedTexture texture;
    std::size_t bytes;
    std::list<std::string>::iterator recency;
    long frame;  // the last frame that used it
  };
  void EvictBeyondBudget();
  void Destroy(const CachedTexture& texture);

  SDL_Renderer* renderer_;
  TextureAtlas* atlas_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::size_t uploads_ = 0;
  long frame_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> recency_;  // most recently used first
};

}  // namespace zv
