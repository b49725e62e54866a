/*
 * Turns the selected level into a record number through the random level order, then scans the
 * language's set for that number. Lookups and message getters load the set on first need and share
 * it in currentEpisodeInfo, so callers need no separate load step. An unknown level or an
 * unavailable set ends in nullopt or an empty list, not an exception raised here.
 */
#include "gameplay/level_reader.hpp"

#include <spdlog/spdlog.h>

#include "engine/core/services.hpp"
#include "engine/files/resources.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/save/random_level.hpp"

namespace zv {

namespace {

constexpr const char* kSetPrefix = "Localization/HintsAnswers-";

// A resource that cannot be loaded and a text that does not parse both give nullopt, so the
// caller's fallback covers either case.
std::optional<LevelInfo> LoadSet(const Resources& resources, const std::string& code) {
  const std::string path = kSetPrefix + code;
  const std::optional<std::string> text = resources.LoadText(path);
  if (!text) return std::nullopt;
  return ParseLevelInfo(*text, path);
}

}  // namespace

void LevelReader::LoadLevelInfoData() {
  // Only a successful load ends the search: after a failure this stays empty and the next read
  // tries again.
  if (currentEpisodeInfo) return;
  const std::string code = LocalizationManager::Instance(engine())->getCurrentLanguageCode();
  const Resources& resources = engine().services().resources();
  currentEpisodeInfo = LoadSet(resources, code);
  // Languages without their own level texts read the English ones rather than
  // leaving every hint and answer empty.
  if (!currentEpisodeInfo && code != LocalizationManager::defaultLangCode) {
    spdlog::info("level texts: no set for '{}', using English", code);
    currentEpisodeInfo = LoadSet(resources, LocalizationManager::defaultLangCode);
  }
}

std::optional<LevelRecord> LevelReader::FindLevel(int levelNo) {
  // Record numbers are strings, so the match is textual: 7 finds "7" but not "07".
  const std::string wanted = std::to_string(levelNo);
  LoadLevelInfoData();
  if (!currentEpisodeInfo) return std::nullopt;
  for (const LevelRecord& record : currentEpisodeInfo->allLevels) {
    if (record.levelNo == wanted) return record;
  }
  return std::nullopt;
}

std::optional<LevelRecord> LevelReader::ReadLevel() {
  const auto it = RandomLevel::randomLevelOrder.find(SelectLevel::selectedLevel);
  if (it == RandomLevel::randomLevelOrder.end()) return std::nullopt;
  // The order holds zero-based numbers and the records count from one: an order value of 4 reads
  // record "5".
  return FindLevel(it->second + 1);
}

std::optional<LevelRecord> LevelReader::ReadPreviousLevel() {
  const auto it = RandomLevel::randomLevelOrder.find(SelectLevel::selectedLevel);
  if (it == RandomLevel::randomLevelOrder.end()) return std::nullopt;
  // Leaving out the + 1 is what steps back one record: an order value of 4 reads record "4".
  return FindLevel(it->second);
}

std::vector<std::string> LevelReader::GetWithHintMessages() {
  LoadLevelInfoData();
  return currentEpisodeInfo ? currentEpisodeInfo->withHintMessages : std::vector<std::string>{};
}

std::vector<std::string> LevelReader::GetWithoutHintMessages() {
  LoadLevelInfoData();
  return currentEpisodeInfo ? currentEpisodeInfo->withoutHintMessages : std::vector<std::string>{};
}

}  // namespace zv
