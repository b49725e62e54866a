#pragma once

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/picture_index.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/svg_raster.hpp"

namespace zv {

// Every picture name (the file name of an .svg without its extension) in the
// folders and their subfolders, sorted. A missing folder adds nothing.
std::vector<std::string> ListPictureNames(const std::vector<std::filesystem::path>& folders);

// Rasterised pictures by (name, width, height), so that each picture is drawn
// once per size it is shown at. The least recently used entries go first once
// the pixels held exceed the byte budget; an entry handed out stays valid for
// its holder after it leaves the cache.
class PictureCache {
 public:
  // Pictures by name under `folders`, else by path under `resources` (see PictureIndex).
  PictureCache(const std::vector<std::filesystem::path>& folders, std::size_t byte_budget,
               std::filesystem::path resources = {});

  // Null when the picture is unknown or cannot be drawn; that is warned about
  // once per name and size, not on every frame that asks.
  std::shared_ptr<const Pixels> Get(std::string_view name, int width, int height);

  std::optional<PictureSize> IntrinsicSize(std::string_view name);
  bool Has(std::string_view name) const { return files_.Has(name); }

  std::size_t bytes() const { return bytes_; }
  std::size_t entries() const { return entries_.size(); }

 private:
  struct Key {
    std::string name;
    int width;
    int height;
    // Spelled out: the web's libc++ has no <=> for strings.
    friend bool operator<(const Key& a, const Key& b) {
      return std::tie(a.name, a.width, a.height) < std::tie(b.name, b.width, b.height);
    }
  };
  struct Entry {
    std::shared_ptr<const Pixels> pixels;
    std::list<Key>::iterator recency;
  };

  void Insert(const Key& key, std::shared_ptr<const Pixels> pixels);
  void EvictBeyondBudget();

  PictureIndex files_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::map<Key, Entry> entries_;
  std::list<Key> recency_;  // most recently used first
  std::set<Key> failed_;
};

}  // namespace zv
