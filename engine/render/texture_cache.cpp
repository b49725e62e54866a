#include "engine/render/texture_cache.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace zv {

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t byte_budget)
    : renderer_(renderer), budget_(byte_budget) {}

TextureCache::~TextureCache() {
  Clear();
}

SDL_Texture* TextureCache::Find(const std::string& key) {
  const auto hit = entries_.find(key);
  if (hit == entries_.end()) return nullptr;
  recency_.splice(recency_.begin(), recency_, hit->second.recency);
  hit->second.frame = frame_;
  return hit->second.texture;
}

SDL_Texture* TextureCache::Insert(const std::string& key, const Pixels& pixels) {
  if (const auto old = entries_.find(key); old != entries_.end()) {
    SDL_DestroyTexture(old->second.texture);
    bytes_ -= old->second.bytes;
    recency_.erase(old->second.recency);
    entries_.erase(old);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (texture == nullptr) {
    spdlog::warn("textures: cannot create {}x{} for {}: {}", pixels.width, pixels.height, key,
                 SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++uploads_;
  bytes_ += pixels.Bytes();
  recency_.push_front(key);
  entries_.emplace(key, Entry{texture, pixels.Bytes(), recency_.begin(), frame_});
  EvictBeyondBudget();
  return texture;
}

void TextureCache::Clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  recency_.clear();
  bytes_ = 0;
}

// Use moves an entry to the front, so the ones this frame uses are all ahead of
// the first one found from the back that it uses.
void TextureCache::EvictBeyondBudget() {
  while (bytes_ > budget_ && !recency_.empty()) {
    const auto victim = entries_.find(recency_.back());
    if (victim->second.frame == frame_) break;
    SDL_DestroyTexture(victim->second.texture);
    bytes_ -= victim->second.bytes;
    entries_.erase(victim);
    recency_.pop_back();
  }
}

}  // namespace zv
