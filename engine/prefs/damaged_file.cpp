#include "engine/prefs/damaged_file.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <string>

namespace zv {
namespace {

// SQLite names its journals by appending to the database's own name.
constexpr std::array<const char*, 3> kSideFileSuffixes = {"-wal", "-shm", "-journal"};

// Far more than any player will ever collect; stops the search on a folder
// someone has filled with look-alike names.
constexpr int kMaxAttempts = 10000;

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

bool IsFree(const std::filesystem::path& candidate, std::error_code& error) {
  // symlink_status: a dangling link still occupies the name.
  const auto status = std::filesystem::symlink_status(candidate, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    error.clear();
    return true;
  }
  return false;
}

}  // namespace

std::filesystem::path SetAsideDamaged(const std::filesystem::path& file, std::error_code& error) {
  for (int n = 1; n <= kMaxAttempts; ++n) {
    const auto target = WithSuffix(file, ".damaged-" + std::to_string(n));
    if (!IsFree(target, error)) {
      if (error) return {};
      continue;
    }
    std::filesystem::rename(file, target, error);
    if (error) return {};
    for (const char* suffix : kSideFileSuffixes) {
      const auto side = WithSuffix(file, suffix);
      std::error_code sideError;
      if (!std::filesystem::exists(side, sideError)) continue;
      std::filesystem::rename(side, WithSuffix(target, suffix), sideError);
      if (sideError) {
        // A leftover journal beside a fresh, empty database is discarded by
        // SQLite, so failing to keep it only loses evidence.
        spdlog::debug("prefs: could not move {} aside: {}", side.string(), sideError.message());
        std::filesystem::remove(side, sideError);
      }
    }
    return target;
  }
  error = std::make_error_code(std::errc::file_exists);
  return {};
}

}  // namespace zv
