#include "engine/render/texture_cache.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/render/texture_atlas.hpp"

namespace zv {
namespace {

// The rows and columns that hold any pixel not wholly transparent, with one
// transparent pixel around them where there is room; empty for a blank picture.
void KeepInked(const Pixels& p, CachedTexture& t) {
  int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
  for (int y = 0; y < p.height; ++y) {
    const std::uint32_t* row = &p.rgba[static_cast<std::size_t>(y) * p.width];
    int first = 0;
    while (first < p.width && AlphaOf(row[first]) == 0) ++first;
    if (first == p.width) continue;
    int last = p.width - 1;
    while (AlphaOf(row[last]) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) {
    t.keptX = t.keptY = t.keptW = t.keptH = 0;
    return;
  }
  t.keptX = std::max(0, x0 - 1);
  t.keptY = std::max(0, y0 - 1);
  t.keptW = std::min(p.width - 1, x1 + 1) - t.keptX + 1;
  t.keptH = std::min(p.height - 1, y1 + 1) - t.keptY + 1;
}

bool AllOpaque(const Pixels& p) {
  return std::all_of(p.rgba.begin(), p.rgba.end(),
                     [](std::uint32_t argb) { return AlphaOf(argb) == 0xff; });
}

// Grows a rectangle from the middle pixel, a row or column at a time, while the
// new edge is all of the middle's colour; the middle must be opaque.
void FindFlatMiddle(const Pixels& p, CachedTexture& t) {
  if (p.width <= 0 || p.height <= 0) return;
  const auto at = [&](int x, int y) { return p.rgba[static_cast<std::size_t>(y) * p.width + x]; };
  const int mx = p.width / 2, my = p.height / 2;
  const std::uint32_t colour = at(mx, my);
  if (AlphaOf(colour) != 0xff) return;
  int x0 = mx, y0 = my, x1 = mx + 1, y1 = my + 1;
  const auto columnFlat = [&](int x) {
    for (int y = y0; y < y1; ++y)
      if (at(x, y) != colour) return false;
    return true;
  };
  const auto rowFlat = [&](int y) {
    for (int x = x0; x < x1; ++x)
      if (at(x, y) != colour) return false;
    return true;
  };
  for (bool grew = true; grew;) {
    grew = false;
    if (x0 > 0 && columnFlat(x0 - 1)) --x0, grew = true;
    if (x1 < p.width && columnFlat(x1)) ++x1, grew = true;
    if (y0 > 0 && rowFlat(y0 - 1)) --y0, grew = true;
    if (y1 < p.height && rowFlat(y1)) ++y1, grew = true;
  }
  t.flatX0 = x0, t.flatY0 = y0, t.flatX1 = x1, t.flatY1 = y1;
  t.flat = colour;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t byte_budget, TextureAtlas* atlas)
    : renderer_(renderer), atlas_(atlas), budget_(byte_budget) {}

void TextureCache::Destroy(const CachedTexture& texture) {
  if (texture.page >= 0) {
    if (atlas_) atlas_->Release(texture.page);
  } else {
    SDL_DestroyTexture(texture.handle);
  }
}

TextureCache::~TextureCache() {
  Clear();
}

const CachedTexture* TextureCache::Find(const std::string& key) {
  const auto hit = entries_.find(key);
  if (hit == entries_.end()) return nullptr;
  recency_.splice(recency_.begin(), recency_, hit->second.recency);
  hit->second.frame = frame_;
  return &hit->second.texture;
}

const CachedTexture* TextureCache::Insert(const std::string& key, const Pixels& pixels, bool trim) {
  if (const auto old = entries_.find(key); old != entries_.end()) {
    Destroy(old->second.texture);
    bytes_ -= old->second.bytes;
    recency_.erase(old->second.recency);
    entries_.erase(old);
  }
  CachedTexture made;
  made.width = pixels.width;
  made.height = pixels.height;
  made.keptW = pixels.width;
  made.keptH = pixels.height;
  made.opaque = AllOpaque(pixels);
  if (trim && !made.opaque) KeepInked(pixels, made);
  if (!made.trimmed()) FindFlatMiddle(pixels, made);
  // A blank picture still gets a texture, one pixel of nothing, so that it is
  // found again like any other.
  const int w = std::max(1, made.keptW), h = std::max(1, made.keptH);
  if (atlas_ && made.keptW > 0) {
    const TextureAtlas::Place place =
        atlas_->Add(&pixels.rgba[static_cast<std::size_t>(made.keptY) * pixels.width + made.keptX],
                    pixels.width, w, h);
    if (place.page) {
      made.handle = place.page;
      made.page = place.pageIndex;
      made.atlasX = place.x;
      made.atlasY = place.y;
      made.pageSide = TextureAtlas::kPageSide;
    }
  }
  if (made.handle == nullptr)
    made.handle =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (made.handle == nullptr) {
    spdlog::warn("textures: cannot create {}x{} for {}: {}", w, h, key, SDL_GetError());
    return nullptr;
  }
  if (made.page >= 0) {
    // Uploaded with its place on the page.
  } else if (made.keptW > 0) {
    const std::uint32_t* first =
        &pixels.rgba[static_cast<std::size_t>(made.keptY) * pixels.width + made.keptX];
    SDL_UpdateTexture(made.handle, nullptr, first, pixels.width * 4);
  } else {
    const std::uint32_t none = 0;
    SDL_UpdateTexture(made.handle, nullptr, &none, 4);
  }
  if (made.page < 0) {
    SDL_SetTextureBlendMode(made.handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.handle, SDL_ScaleModeLinear);
  }
  const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
  ++uploads_;
  bytes_ += bytes;
  recency_.push_front(key);
  const auto placed = entries_.emplace(key, Entry{made, bytes, recency_.begin(), frame_}).first;
  EvictBeyondBudget();
  return &placed->second.texture;
}

void TextureCache::Clear() {
  for (auto& [key, entry] : entries_) Destroy(entry.texture);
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
    Destroy(victim->second.texture);
    bytes_ -= victim->second.bytes;
    entries_.erase(victim);
    recency_.pop_back();
  }
}

}  // namespace zv
