#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/random_level.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

struct LevelOrderTest : ::testing::Test {
  test::TempDir dir;
  PrefsStore prefs{dir / "prefs.sqlite"};
  std::mt19937 random{42};

  LevelOrder Build(int count, int maxLevel) {
    prefs.SetInt(keys::kMaxLevelsSet, count);
    prefs.SetInt(keys::kMaxLevel, maxLevel);
    RandomLevel::InitializeGame(prefs, dir.path(), random);
    return RandomLevel::randomLevelOrder;
  }
};

void ExpectBlocksArePermutations(const LevelOrder& m, int from, int to) {
  for (int base = from; base < to; base += 12) {
    std::set<int> values;
    for (int i = base; i < base + 12; ++i) values.insert(m.at(i));
    EXPECT_EQ(values.size(), 12u) << "block " << base;
    EXPECT_EQ(*values.begin(), base);
    EXPECT_EQ(*values.rbegin(), base + 11);
  }
}

TEST_F(LevelOrderTest, FirstRunShufflesTheMiddleBlocksAndSavesTheMap) {
  const LevelOrder m = Build(240, 0);
  ASSERT_EQ(m.size(), 240u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(m.at(i), i);
  for (int i = 144; i < 240; ++i) EXPECT_EQ(m.at(i), i);
  ExpectBlocksArePermutations(m, 12, 144);
  int moved = 0;
  for (int i = 12; i < 144; ++i) moved += m.at(i) != i;
  EXPECT_GT(moved, 100);
  EXPECT_EQ(SaveSystem::LoadOrder(dir.path()), m);
}

TEST_F(LevelOrderTest, ReachedLevelsKeepTheirOwnPlaceWhenTheFileIsLost) {
  const LevelOrder m = Build(240, 50);
  for (int i = 12; i <= 50; ++i) EXPECT_EQ(m.at(i), i);
  std::set<int> tail;
  for (int i = 51; i < 60; ++i) tail.insert(m.at(i));
  EXPECT_EQ(tail, (std::set<int>{51, 52, 53, 54, 55, 56, 57, 58, 59}));
  ExpectBlocksArePermutations(m, 60, 144);
}

TEST_F(LevelOrderTest, StoredEntriesNeverChangeAndNewIndicesAreAdded) {
  const LevelOrder small = Build(100, 0);
  ASSERT_EQ(small.size(), 100u);
  const LevelOrder full = Build(240, 30);
  ASSERT_EQ(full.size(), 240u);
  for (const auto& [k, v] : small) EXPECT_EQ(full.at(k), v) << k;
  ExpectBlocksArePermutations(full, 12, 144);
  EXPECT_EQ(Build(240, 200), full);
}

TEST_F(LevelOrderTest, DamagedOrInconsistentFilesAreRebuilt) {
  const std::vector<std::string> bad = {
      "",
      std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff", 9),
      "not a dictionary at all",
  };
  for (const auto& bytes : bad) {
    std::ofstream(dir / SaveSystem::kFileName, std::ios::binary) << bytes;
    const LevelOrder m = Build(240, 0);
    EXPECT_EQ(m.size(), 240u);
    ExpectBlocksArePermutations(m, 12, 144);
  }
  // A map that sends a level into another block would break the shuffle's promise.
  LevelOrder hostile;
  for (int i = 0; i < 240; ++i) hostile[i] = i;
  hostile[12] = 30;
  hostile[30] = 12;
  ASSERT_TRUE(SaveSystem::SaveOrder(dir.path(), hostile));
  const LevelOrder m = Build(240, 0);
  ExpectBlocksArePermutations(m, 12, 144);
}

}  // namespace
}  // namespace zv
