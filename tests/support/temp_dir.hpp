#pragma once

#include <filesystem>
#include <string>

namespace zv::test {

// A fresh folder under the system's temp folder, removed when the object dies.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The repository's assets folder, as the build knows it.
std::filesystem::path assetsDir();

}  // namespace zv::test
