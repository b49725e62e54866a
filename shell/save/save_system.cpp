/*
 * Moves the level order between its map and the file, through the dictionary serializer. Only the
 * format is judged here; whether the entries make sense is checked by
 * RandomLevel::ConsistentEntries.
 */
#include "shell/save/save_system.hpp"

#include <spdlog/spdlog.h>

#include "engine/files/atomic_file.hpp"
#include "engine/serial/nrbf_dictionary.hpp"

namespace zv {

namespace {
// Far above what 240 levels need, far below anything that could hurt.
constexpr std::size_t kMaxFileBytes = 1 << 20;
}  // namespace

bool SaveSystem::SaveOrder(const std::filesystem::path& dataDir, const LevelOrder& order) {
  Int32Pairs pairs(order.begin(), order.end());
  const std::vector<std::uint8_t> bytes = WriteInt32Dictionary(pairs);
  if (!WriteFileAtomically(dataDir / kFileName, bytes)) {
    spdlog::warn("the level order could not be saved; it stays valid for this run");
    return false;
  }
  return true;
}

std::optional<LevelOrder> SaveSystem::LoadOrder(const std::filesystem::path& dataDir) {
  const auto bytes = ReadFileBytes(dataDir / kFileName, kMaxFileBytes);
  // Not logged, since a first start has no file yet.
  if (!bytes) return std::nullopt;
  auto pairs = ReadInt32Dictionary(*bytes);
  if (!pairs) {
    spdlog::warn("{} does not hold a map of levels; it is rebuilt", kFileName);
    return std::nullopt;
  }
  // Building the map sorts the pairs by key and leaves one entry per key.
  return LevelOrder(pairs->begin(), pairs->end());
}

}  // namespace zv
