#include "engine/render/picture_index.hpp"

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

// A resource path stays inside its folder.
bool IsInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative.lexically_normal()) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

PictureIndex::PictureIndex(const std::filesystem::path& pictures, std::filesystem::path resources)
    : byName_(IndexPictures(pictures)), resources_(std::move(resources)) {}

std::filesystem::path PictureIndex::Find(std::string_view name) const {
  if (const auto it = byName_.find(name); it != byName_.end()) return it->second;
  const std::filesystem::path relative(name);
  if (resources_.empty() || !IsInside(relative)) return {};
  std::filesystem::path file = resources_ / relative;
  file += ".svg";
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
}

}  // namespace zv
