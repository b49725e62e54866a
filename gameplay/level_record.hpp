#pragma once

#include <string>

namespace zv {

// The texts of one level in the player's language.
struct LevelRecord {
  std::string levelNo;  // played level + 1, in decimal
  std::string hint;
  std::string answer;
  std::string message;

  bool operator==(const LevelRecord&) const = default;
};

}  // namespace zv
