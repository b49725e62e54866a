#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/asset_refs.hpp"

namespace zv {

// Assets the game asks for by path at run time, under assets/resources: a path
// names a file without its extension ("Localization/Xmls/strings-en",
// "HintsAnswers/17", "LocalizedImages/FR/tag"). Paths may be built from outside
// values (a device language, a level number), so one that climbs out of the
// folder finds nothing.
class Resources {
 public:
  explicit Resources(std::filesystem::path assetsDir);

  // The text of a .txt, .xml, .json or .csv file; nullopt when there is none.
  std::optional<std::string> LoadText(const std::string& path) const;
  // A parsed XML file; nullopt (logged) when it is missing or malformed.
  std::optional<pugi::xml_document> LoadXml(const std::string& path) const;
  // A typed asset: a JSON file; nullopt (logged) when missing or malformed.
  std::optional<nlohmann::json> LoadJson(const std::string& path) const;
  // A picture (.svg) at the path, for an Image to draw.
  std::optional<PictureRef> LoadPicture(const std::string& path) const;
  // Every picture directly in a folder, in name order.
  std::vector<PictureRef> LoadAllPictures(const std::string& folder) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  // The file for `path` with one of `extensions`, or empty.
  std::filesystem::path Resolve(const std::string& path,
                                std::initializer_list<const char*> extensions) const;
  bool Inside(const std::filesystem::path& relative) const;

  std::filesystem::path root_;
};

}  // namespace zv
