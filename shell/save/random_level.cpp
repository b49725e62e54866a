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

bool RandomLevel::IsConsistent(const LevelOrder& order) {
  std::set<int> values;
  for (const auto& [k, v] : order) {
    if (k < 0) return false;
    if (Shuffled(k) ? v / kBlock != k / kBlock : v != k) return false;
    if (!values.insert(v).second) return false;
  }
  return true;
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
  if (loadedOrder && !IsConsistent(*loadedOrder)) {
    // A map that breaks the block rule could make the draw below run forever.
    spdlog::warn("{} holds an inconsistent level order; it is rebuilt", SaveSystem::kFileName);
    loadedOrder.reset();
  }
  if (loadedOrder) randomLevelOrder = *loadedOrder;
  const int count = prefs.GetInt(keys::kMaxLevelsSet);
  const int maxLevel = prefs.GetInt(keys::kMaxLevel);
  for (int i = 0; i < count; ++i) {
    if (randomLevelOrder.count(i)) continue;
    if (Shuffled(i) && maxLevel < i) {
      randomLevelOrder[i] = RandomNumberGenerated(i, random);
    } else if (Shuffled(i) && ValueTaken(i)) {
      // Only a map saved with fewer levels can have given this level away already.
      randomLevelOrder[i] = RandomNumberGenerated(i, random);
    } else {
      randomLevelOrder[i] = i;
    }
  }
  SaveSystem::SaveOrder(dataDir, randomLevelOrder);
}

}  // namespace zv
