/*
 * Maps picture names to SVG files. The constructor scans the folders once, in the order given, and
 * the first file to claim a name keeps it; later ones go to the clashes. Find tries those names
 * first and only then checks the disk for a path under the resources folder, so a resource added
 * after construction can be found while a new file in the scanned folders cannot.
 */
#include "engine/render/picture_index.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zv {
namespace {

// The pictures under the folder, in path order, so that which of two files
// sharing a name wins does not depend on the order the disk lists them in.
std::vector<std::filesystem::path> ListSvgFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) return files;
  std::filesystem::recursive_directory_iterator it(folder, ec), end;
  if (ec) {
    spdlog::warn("pictures: cannot list {}: {}", folder.string(), ec.message());
    return files;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      spdlog::warn("pictures: listing {} stopped: {}", folder.string(), ec.message());
      break;
    }
    if (it->is_regular_file(ec) && it->path().extension() == ".svg") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A resource path stays inside its folder.
bool IsInside(const std::filesystem::path& relative) {
  // A Windows path such as "C:tag" is not absolute yet has a root name, and joining it could drop
  // the resources folder.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  // Normalising first lets "a/../b" through as "b", while "a/../../b" becomes "../b" and is
  // refused.
  for (const auto& part : relative.lexically_normal()) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::vector<std::filesystem::path> PictureRoots(const std::filesystem::path& assets) {
  return {assets / "pictures", assets / "doors"};
}

PictureIndex::PictureIndex(const std::vector<std::filesystem::path>& folders,
                           std::filesystem::path resources)
    : resources_(std::move(resources)) {
  for (const auto& folder : folders) {
    for (auto& path : ListSvgFiles(folder)) {
      // The path is copied into the map, not moved, because the clash branch still needs it.
      const auto [at, inserted] = byName_.emplace(path.stem().string(), path);
      if (inserted) continue;
      spdlog::warn("pictures: {} and {} share a name; using the first", at->second.string(),
                   path.string());
      clashes_.emplace_back(at->second, std::move(path));
    }
  }
}

std::filesystem::path PictureIndex::Find(std::string_view name) const {
  if (const auto it = byName_.find(name); it != byName_.end()) return it->second;
  const std::filesystem::path relative(name);
  if (resources_.empty() || !IsInside(relative)) return {};
  std::filesystem::path file = resources_ / relative;
  // Appending keeps dots in the name: "tag.v2" becomes "tag.v2.svg", where replace_extension would
  // give "tag.svg".
  file += ".svg";
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
}

}  // namespace zv
