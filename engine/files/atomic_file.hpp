#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace zv {

// Replaces the file at `path` with `bytes` so that a crash or a power cut
// leaves either the old content or the new, never a mix: the bytes go to a
// temporary file in the same folder, are synced, and the temporary is
// renamed over the target, then the folder is synced. On failure the
// temporary is removed, a warning is logged and false is returned; the old
// file is then untouched, except when only the final folder sync failed
// (the new content is in place but may not survive a power cut).
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole content of a regular file, or nullopt when it is missing,
// unreadable, not a regular file or larger than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes);

}  // namespace zv
