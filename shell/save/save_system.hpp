#pragma once

#include <filesystem>
#include <map>
#include <optional>

namespace zv {

using LevelOrder = std::map<int, int>;

// The level-order file "LevelsOrder.txt" in the data folder: one .NET-style
// Dictionary<int, int> in MS-NRBF.
class SaveSystem {
 public:
  static constexpr const char* kFileName = "LevelsOrder.txt";

  // Replaces the file whole. The old file stays intact until the new one is
  // complete, so a crash mid-write never leaves a broken map. False (logged) on failure.
  static bool SaveOrder(const std::filesystem::path& dataDir, const LevelOrder& order);
  // The stored map, or nothing when the file is absent or holds anything else.
  static std::optional<LevelOrder> LoadOrder(const std::filesystem::path& dataDir);
};

}  // namespace zv
