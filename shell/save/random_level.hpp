#pragma once

#include <filesystem>
#include <optional>
#include <random>

#include "shell/save/save_system.hpp"

namespace zv {

class PrefsStore;

// The level-order map: player-facing index → played level. Levels 12 … 143
// that lay beyond the player's progress when their entry was made are shuffled
// within their block of twelve; all others play themselves. Entries never change.
class RandomLevel {
 public:
  static LevelOrder randomLevelOrder;
  static std::optional<LevelOrder> loadedOrder;

  // Loads the stored map, adds entries for every index below "MaxLevelsSet"
  // that lacks one, and saves it. Runs once at every start.
  static void InitializeGame(PrefsStore& prefs, const std::filesystem::path& dataDir,
                             std::mt19937& random);

  // A value of index i's block that no entry holds yet.
  static int RandomNumberGenerated(int i, std::mt19937& random);

  // The entries of a stored map that keep the promises the game relies on:
  // shuffled entries stay in their block, the rest play themselves, no level
  // twice (the lower index keeps it). Whatever is left out is drawn anew, and
  // each block still maps onto itself, as every entry kept takes a value of
  // its own block and leaves one fewer to draw from for one fewer index.
  static LevelOrder ConsistentEntries(const LevelOrder& order);

  static constexpr int kBlock = 12;
  static constexpr int kFirstShuffled = 12;
  static constexpr int kEndShuffled = 144;
};

}  // namespace zv
