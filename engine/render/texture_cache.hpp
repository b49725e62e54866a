#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/pixels.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace zv {

// Textures uploaded to one renderer, by a caller's key, dropping the least
// recently used once the pixels held exceed the byte budget. A frame's textures
// are all worked out before any is drawn, so none used since the last
// BeginFrame is dropped: a frame that alone needs more than the budget holds
// it all until its next frame.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::size_t byte_budget);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Starts a frame: the textures of the frame before may go again.
  void BeginFrame() { ++frame_; }
  // Null when the key was never inserted or has been evicted.
  SDL_Texture* Find(const std::string& key);
  // Uploads straight-alpha ARGB pixels; null (with a warning) when the renderer refuses.
  SDL_Texture* Insert(const std::string& key, const Pixels& pixels);
  void Clear();

  std::size_t bytes() const { return bytes_; }
  std::size_t entries() const { return entries_.size(); }
  std::size_t uploads() const { return uploads_; }

 private:
  struct Entry {
    SDL_Texture* texture;
    std::size_t bytes;
    std::list<std::string>::iterator recency;
    long frame;  // the last frame that used it
  };
  void EvictBeyondBudget();

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::size_t uploads_ = 0;
  long frame_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> recency_;  // most recently used first
};

}  // namespace zv
