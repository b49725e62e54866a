#include "shell/save/random_level.hpp"

#include <spdlog/spdlog.h>

#include <set>

#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

LevelOrder RandomLevel::randomLevelOrder;
std::optional<LevelOrder> RandomLevel::loadedOrder;

namespace {
bool Shuffled(int i) {
  return i >= RandomLevel::kFirstShuffled && i < RandomLevel::kEndShuffled;
}

bool ValueTaken(int value) {
  for (const auto& [k, v] : RandomLevel::randomLevelOrder)
    if (v == value) return true;
  return false;
}
}  // namespace

LevelOrder RandomLevel::ConsistentEntries(const LevelOrder& order) {
  LevelOrder kept;
  std::set<int> values;
  // In key order, so that of two indices playing one level the lower, which
  // the player reaches first, keeps it.
  for (const auto& [k, v] : order) {
    if (k < 0) continue;
    if (Shuffled(k) ? v / kBlock != k / kBlock : v != k) continue;
    if (!values.insert(v).second) continue;
    kept.emplace(k, v);
  }
  return kept;
}

int RandomLevel::RandomNumberGenerated(int i, std::mt19937& random) {
  const int base = (i / kBlock) * kBlock;
  std::uniform_int_distribution<int> draw(base, base + kBlock - 1);
  for (;;) {
    const int r = draw(random);
    if (!ValueTaken(r)) return r;
  }
}

void RandomLevel::InitializeGame(PrefsStore& prefs, const std::filesystem::path& dataDir,
                                 std::mt19937& random) {
  randomLevelOrder.clear();
  loadedOrder = SaveSystem::LoadOrder(dataDir);
  if (loadedOrder) {
    // An entry that breaks the block rule could make the draw below run
    // forever; only such entries are drawn anew, so that every other index,
    // the one being played above all, keeps its level.
    randomLevelOrder = ConsistentEntries(*loadedOrder);
    if (const auto dropped = loadedOrder->size() - randomLevelOrder.size(); dropped > 0) {
      spdlog::warn("{} holds {} inconsistent level order entries; they are drawn anew",
                   SaveSystem::kFileName, dropped);
    }
  }
  const int count = prefs.GetInt(keys::kMaxLevelsSet);
  const int maxLevel = prefs.GetInt(keys::kMaxLevel);
  for (int i = 0; i < count; ++i) {
    if (randomLevelOrder.count(i)) continue;
    if (Shuffled(i) && maxLevel < i) {
      randomLevelOrder[i] = RandomNumberGenerated(i, random);
    } else if (Shuffled(i) && ValueTaken(i)) {
      // A map saved with fewer levels, or one whose entry here was dropped as
      // inconsistent, can have given this level away already.
      randomLevelOrder[i] = RandomNumberGenerated(i, random);
    } else {
      randomLevelOrder[i] = i;
    }
  }
  SaveSystem::SaveOrder(dataDir, randomLevelOrder);
}

}  // namespace zv
