#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level_record.hpp"

namespace zv {

// The level texts of one language: every level's record, in file order, and
// the two lists of level-complete messages.
struct LevelInfo {
  std::vector<LevelRecord> allLevels;
  std::vector<std::string> withHintMessages;     // after buying the hint or answer
  std::vector<std::string> withoutHintMessages;  // solved without help

  bool operator==(const LevelInfo&) const = default;
};

// The shipped form of a set, a JSON document (see assets/resources/LEVELS.md).
// Reading gives nullopt, and logs why naming `origin`, for anything that is not
// a complete set: malformed JSON, a missing list, a field that is not a string.
std::optional<LevelInfo> ParseLevelInfo(std::string_view json, const std::string& origin);
std::string WriteLevelInfo(const LevelInfo& info);

}  // namespace zv
