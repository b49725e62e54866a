#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zv {

// Where a picture name leads: the file name (without .svg) of any picture under
// assets/pictures, at any depth, so that doors may keep their pictures in
// folders of their own; or else a path under assets/resources
// ("LocalizedImages/FR/tag"). Scene loading and drawing both look pictures up
// here, so a picture that loads also draws.
class PictureIndex {
 public:
  PictureIndex(const std::filesystem::path& pictures, std::filesystem::path resources);

  // The picture's file, or empty.
  std::filesystem::path Find(std::string_view name) const;
  bool Has(std::string_view name) const { return !Find(name).empty(); }
  // The names under assets/pictures, sorted.
  const std::map<std::string, std::filesystem::path, std::less<>>& pictures() const {
    return byName_;
  }

 private:
  std::map<std::string, std::filesystem::path, std::less<>> byName_;
  std::filesystem::path resources_;
};

}  // namespace zv
