/*
 * Finds and loads files below the `resources` folder from paths that carry no extension. Text,
 * XML, JSON and single-picture requests go through Resolve, which vets the path with Inside and
 * tries the extensions in turn; the folder listing calls Inside itself. The root is set once and
 * the loaders keep no cache, so each call goes back to disk.
 */
#include "engine/files/resources.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zv {

Resources::Resources(std::filesystem::path assetsDir) : root_(std::move(assetsDir) / "resources") {}

// The check works purely on the path's text: `a/../b` normalises to `b` and passes, while
// `a/../../b` becomes `../b` and is refused.
bool Resources::Inside(const std::filesystem::path& relative) const {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  const std::filesystem::path normal = relative.lexically_normal();
  return !normal.empty() && *normal.begin() != "..";
}

std::filesystem::path Resources::Resolve(const std::string& path,
                                         std::initializer_list<const char*> extensions) const {
  const std::filesystem::path relative(path);
  if (!Inside(relative)) {
    spdlog::warn("resources: refused the path '{}'", path);
    return {};
  }
  for (const char* ext : extensions) {
    std::filesystem::path file = root_ / relative;
    // Appends rather than replaces, so a name with a dot keeps it: `v1.2` becomes `v1.2.json`.
    file += ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  const auto file = Resolve(path, {".txt", ".xml", ".json", ".csv"});
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A failed open gives nullopt here. An empty file marks only `text` as failed, so it still
  // returns an empty string.
  if (!in.good() && !in.eof()) return std::nullopt;
  return text.str();
}

std::optional<pugi::xml_document> Resources::LoadXml(const std::string& path) const {
  const auto file = Resolve(path, {".xml"});
  if (file.empty()) return std::nullopt;
  std::optional<pugi::xml_document> doc(std::in_place);
  const pugi::xml_parse_result parsed = doc->load_file(file.c_str());
  if (!parsed) {
    spdlog::error("resources: {} is not well-formed XML: {} at byte {}", file.string(),
                  parsed.description(), parsed.offset);
    return std::nullopt;
  }
  return doc;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) const {
  const auto file = Resolve(path, {".json"});
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  // With exceptions off, a syntax error comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) {
    spdlog::error("resources: {} is not valid JSON", file.string());
    return std::nullopt;
  }
  return j;
}

std::optional<PictureRef> Resources::LoadPicture(const std::string& path) const {
  if (Resolve(path, {".svg"}).empty()) return std::nullopt;
  return PictureRef{path};
}

std::vector<PictureRef> Resources::LoadAllPictures(const std::string& folder) const {
  std::vector<PictureRef> out;
  const std::filesystem::path relative(folder);
  if (!Inside(relative)) return out;
  std::error_code ec;
  // A missing folder sets `ec` and yields no entries.
  for (const auto& entry : std::filesystem::directory_iterator(root_ / relative, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") {
      out.push_back({(relative / entry.path().stem()).generic_string()});
    }
  }
  // Directory order is unspecified, hence the sort; it goes by text, so `10` comes before `2`.
  std::sort(out.begin(), out.end(),
            [](const PictureRef& a, const PictureRef& b) { return a.name < b.name; });
  return out;
}

}  // namespace zv
