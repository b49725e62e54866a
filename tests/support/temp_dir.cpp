/*
 * Makes throwaway data folders for tests and finds the assets.
 */
#include "tests/support/temp_dir.hpp"

#include <cstdlib>
#include <stdexcept>

namespace zv::test {

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in place, so it needs this writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code, a failed removal cannot throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path assetsDir() {
  if (const char* env = std::getenv("ZV_ASSETS")) return env;
  return ZV_TEST_ASSETS;
}

}  // namespace zv::test
