/*
 * Keeps rasterised pictures in memory under a byte budget. Get answers from entries_ or else finds
 * the file, rasterises it and hands it to Insert, which evicts from the old end of recency_. The
 * map and the list hold the same keys, and bytes_ is the sum over the map, so all three must
 * change together.
 */
#include "engine/render/picture_cache.hpp"

#include <spdlog/spdlog.h>

namespace zv {

std::vector<std::string> ListPictureNames(const std::vector<std::filesystem::path>& folders) {
  std::vector<std::string> names;
  const PictureIndex index(folders, {});
  for (const auto& [name, path] : index.pictures()) names.push_back(name);
  return names;
}

PictureCache::PictureCache(const std::vector<std::filesystem::path>& folders,
                           std::size_t byte_budget, std::filesystem::path resources)
    : files_(folders, std::move(resources)), budget_(byte_budget) {
  spdlog::debug("pictures: {} found under {} folders", files_.pictures().size(), folders.size());
}

std::shared_ptr<const Pixels> PictureCache::Get(std::string_view name, int width, int height) {
  Key key{std::string(name), width, height};
  if (const auto hit = entries_.find(key); hit != entries_.end()) {
    // splice relinks the node without copying it, so the iterator stored in the entry stays valid.
    recency_.splice(recency_.begin(), recency_, hit->second.recency);
    return hit->second.pixels;
  }
  // Nothing empties failed_, so a file added later is not tried again at a size that has already
  // failed.
  if (failed_.contains(key)) return nullptr;

  const auto file = files_.Find(name);
  std::optional<Pixels> drawn;
  if (file.empty()) {
    spdlog::warn("pictures: no picture named '{}'", name);
  } else {
    drawn = RasteriseSvg(file, width, height);
  }
  if (!drawn) {
    failed_.insert(std::move(key));
    return nullptr;
  }
  auto pixels = std::make_shared<const Pixels>(std::move(*drawn));
  Insert(key, pixels);
  return pixels;
}

std::optional<PictureSize> PictureCache::IntrinsicSize(std::string_view name) {
  const auto file = files_.Find(name);
  if (file.empty()) {
    spdlog::warn("pictures: no picture named '{}'", name);
    return std::nullopt;
  }
  // The qualifier is needed: the member of the same name hides the free function.
  return zv::IntrinsicSize(file);
}

void PictureCache::Insert(const Key& key, std::shared_ptr<const Pixels> pixels) {
  bytes_ += pixels->Bytes();
  recency_.push_front(key);
  entries_.emplace(key, Entry{std::move(pixels), recency_.begin()});
  EvictBeyondBudget();
}

// The newest entry always stays, even when it alone is over budget: the caller
// is about to draw it, and dropping it would only mean drawing it again next frame.
void PictureCache::EvictBeyondBudget() {
  while (bytes_ > budget_ && recency_.size() > 1) {
    // The list's last key finds the map entry, so it may be popped only after the lookup.
    const auto victim = entries_.find(recency_.back());
    bytes_ -= victim->second.pixels->Bytes();
    entries_.erase(victim);
    recency_.pop_back();
  }
}

}  // namespace zv
