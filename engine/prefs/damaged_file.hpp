#pragma once

#include <filesystem>
#include <system_error>

namespace zv {

// Moves a damaged prefs file (or whatever sits at its path, folders included)
// to "<file>.damaged-<N>" with the first free N, taking SQLite's side files
// along so a fresh database at `file` can never pick up the old one's journal.
// Returns the new path, or an empty path with `error` set.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file, std::error_code& error);

}  // namespace zv
