#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// The folders of an assets folder that picture names are looked up in: the
// shared pictures, and the doors' folders, each of which keeps the pictures only
// its own door uses.
std::vector<std::filesystem::path> PictureRoots(const std::filesystem::path& assets);

// Where a picture name leads: the file name (without .svg) of any picture under
// the given folders, at any depth; or else a path under assets/resources
// ("LocalizedImages/FR/tag"). Scene loading and drawing both look pictures up
// here, so a picture that loads also draws.
class PictureIndex {
 public:
  PictureIndex(const std::vector<std::filesystem::path>& folders, std::filesystem::path resources);

  // The picture's file, or empty.
  std::filesystem::path Find(std::string_view name) const;
  bool Has(std::string_view name) const { return !Find(name).empty(); }
  // The names under the folders, sorted.
  const std::map<std::string, std::filesystem::path, std::less<>>& pictures() const {
    return byName_;
  }
  // Files whose name an earlier file already has, each as (the file used, the
  // file passed over). A name means one picture, so these are faults to mend.
  const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& clashes() const {
    return clashes_;
  }

 private:
  std::map<std::string, std::filesystem::path, std::less<>> byName_;
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> clashes_;
  std::filesystem::path resources_;
};

}  // namespace zv
