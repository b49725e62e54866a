#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.hpp"
#include "gameplay/level_info.hpp"

namespace zv {

// Reads the texts of the level being played from the level-info set of the
// current language. Each scene finds or makes its own; a set, once loaded,
// stays for the reader's life even if the language changes.
class LevelReader : public Singleton<LevelReader> {
 public:
  std::optional<LevelInfo> currentEpisodeInfo;

  // The record of the played level: levelNo = randomLevelOrder[selectedLevel] + 1.
  std::optional<LevelRecord> ReadLevel();
  std::optional<LevelRecord> LoadLevel() { return ReadLevel(); }
  // The record one below the played level in played order.
  std::optional<LevelRecord> ReadPreviousLevel();
  std::vector<std::string> GetWithHintMessages();
  std::vector<std::string> GetWithoutHintMessages();

 private:
  void LoadLevelInfoData();
  std::optional<LevelRecord> FindLevel(int levelNo);
};

}  // namespace zv
