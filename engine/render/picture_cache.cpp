#include "engine/render/picture_cache.hpp"

#include <spdlog/spdlog.h>

namespace zv {
namespace {

std::map<std::string, std::filesystem::path, std::less<>> IndexPictures(
    const std::filesystem::path& folder) {
  std::map<std::string, std::filesystem::path, std::less<>> found;
  std::error_code ec;
  std::filesystem::recursive_directory_iterator it(folder, ec), end;
  if (ec) {
    spdlog::warn("pictures: cannot list {}: {}", folder.string(), ec.message());
    return found;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      spdlog::warn("pictures: listing {} stopped: {}", folder.string(), ec.message());
      break;
    }
    const auto& path = it->path();
    if (!it->is_regular_file(ec) || path.extension() != ".svg") continue;
    const auto [at, inserted] = found.emplace(path.stem().string(), path);
    if (!inserted) {
      spdlog::warn("pictures: {} and {} share a name; using the first", at->second.string(),
                   path.string());
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> ListPictureNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& [name, path] : IndexPictures(folder)) names.push_back(name);
  return names;
}

PictureCache::PictureCache(std::filesystem::path folder, std::size_t byte_budget)
    : files_(IndexPictures(folder)), budget_(byte_budget) {
  spdlog::debug("pictures: {} found under {}", files_.size(), folder.string());
}

std::shared_ptr<const Pixels> PictureCache::Get(std::string_view name, int width, int height) {
  Key key{std::string(name), width, height};
  if (const auto hit = entries_.find(key); hit != entries_.end()) {
    recency_.splice(recency_.begin(), recency_, hit->second.recency);
    return hit->second.pixels;
  }
  if (failed_.contains(key)) return nullptr;

  const auto file = files_.find(name);
  std::optional<Pixels> drawn;
  if (file == files_.end()) {
    spdlog::warn("pictures: no picture named '{}'", name);
  } else {
    drawn = RasteriseSvg(file->second, width, height);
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
  const auto file = files_.find(name);
  if (file == files_.end()) {
    spdlog::warn("pictures: no picture named '{}'", name);
    return std::nullopt;
  }
  return zv::IntrinsicSize(file->second);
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
    const auto victim = entries_.find(recency_.back());
    bytes_ -= victim->second.pixels->Bytes();
    entries_.erase(victim);
    recency_.pop_back();
  }
}

}  // namespace zv
