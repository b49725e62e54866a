/*
 * Checks the map from level index to the level played there, as RandomLevel::InitializeGame
 * builds, saves and mends it. With 240 levels, the first 12 and those from 144 on stay in place,
 * and the blocks of twelve between are shuffled within themselves. Each Build acts as one start of
 * the game on the same folder, so a test can build, damage or extend the stored file and build
 * again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/random_level.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

struct LevelOrderTest : ::testing::Test {
  // Must stay above prefs, whose path is made from it; the store is then also destroyed before its
  // folder.
  test::TempDir dir;
  PrefsStore prefs{dir / "prefs.sqlite"};
  // The fixed seed makes runs repeatable. It is not reseeded between builds, so equal maps within
  // a test point to the stored file, not to repeated draws.
  std::mt19937 random{42};

  LevelOrder Build(int count, int maxLevel) {
    prefs.SetInt(keys::kMaxLevelsSet, count);
    prefs.SetInt(keys::kMaxLevel, maxLevel);
    RandomLevel::InitializeGame(prefs, dir.path(), random);
    // Returned by value, so an earlier map can be compared after a later Build replaces the static
    // one.
    return RandomLevel::randomLevelOrder;
  }
};

// Twelve distinct values with base as the lowest and base + 11 as the highest can only be that
// block's own levels. Both from and to must be multiples of 12.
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
  // A shuffle leaves about one level per block in place, so some 121 of the 132 should move.
  EXPECT_GT(moved, 100);
  EXPECT_EQ(SaveSystem::LoadOrder(dir.path()), m);
}

TEST_F(LevelOrderTest, ReachedLevelsKeepTheirOwnPlaceWhenTheFileIsLost) {
  // Level 50 falls inside the block 48 to 59: 48 to 50 stay put, and 51 to 59 are shuffled among
  // themselves.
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
  // The smaller map ends inside the block 96 to 107, so indices 100 to 107 must take the levels
  // that 96 to 99 left free.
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
  // A map that sends a level into another block would break the shuffle's
  // promise; it is mended within the blocks.
  LevelOrder hostile;
  for (int i = 0; i < 240; ++i) hostile[i] = i;
  // Each level is still played once overall, but 12 and 30 belong to different blocks.
  hostile[12] = 30;
  hostile[30] = 12;
  ASSERT_TRUE(SaveSystem::SaveOrder(dir.path(), hostile));
  const LevelOrder m = Build(240, 0);
  ExpectBlocksArePermutations(m, 12, 144);
}

TEST_F(LevelOrderTest, BytesAfterTheEndOfTheStoredMapAreIgnored) {
  const LevelOrder m = Build(240, 0);
  std::ofstream(dir / SaveSystem::kFileName, std::ios::binary | std::ios::app) << "left over";
  EXPECT_EQ(Build(240, 0), m);
}

// A stored map with every block turned round by nine, so that index 13 plays
// level 22, then damaged in one place: only what is damaged is drawn anew, each
// block still plays each of its levels once, and the level being played stays.
TEST_F(LevelOrderTest, ADamagedEntryIsDrawnAnewAndEveryOtherKept) {
  LevelOrder turned;
  for (int i = 0; i < 240; ++i) {
    const int base = i / 12 * 12;
    // For 13 the base is 12 and (1 + 9) % 12 is 10, giving 22. No shuffled index keeps its own
    // level, so a kept entry cannot be mistaken for one reset to its own place.
    turned[i] = i >= 12 && i < 144 ? base + (i - base + 9) % 12 : i;
  }
  ASSERT_EQ(turned.at(13), 22);
  const auto swapped = [](int a, int b) {
    return [a, b](LevelOrder& m) { std::swap(m[a], m[b]); };
  };
  const auto set = [](int key, int value) {
    return [key, value](LevelOrder& m) { m[key] = value; };
  };
  const struct {
    const char* name;
    std::function<void(LevelOrder&)> damage;
    int maxLevel;
    // Mostly empty, since a block with one damaged entry has just one level left to give back. In
    // the last case 40 and 41 held 37 and 38; both now say 38, so they may end up exchanged.
    std::set<int> redrawn;  // indices whose level may change
  } cases[] = {
      {"a pair far ahead sent across blocks", swapped(100, 110), 13, {}},
      {"a reached pair sent across blocks", swapped(13, 30), 50, {}},
      {"a first level moved", set(5, 6), 13, {}},
      {"a last level moved", set(200, 201), 13, {}},
      {"a level of no block", set(30, -1), 13, {}},
      {"a level past the end", set(30, 1000), 13, {}},
      {"a reached level sent away", set(20, 500), 50, {}},
      {"an index below zero", set(-1, 5), 13, {}},
      // The lower index keeps the level it was given; the other gets the one left free.
      {"a level played twice", [](LevelOrder& m) { m[40] = m[41]; }, 13, {40, 41}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelOrder damaged = turned;
    c.damage(damaged);
    ASSERT_TRUE(SaveSystem::SaveOrder(dir.path(), damaged));
    const LevelOrder m = Build(240, c.maxLevel);
    ASSERT_EQ(m.size(), 240u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(m.at(i), i);
    for (int i = 144; i < 240; ++i) EXPECT_EQ(m.at(i), i);
    ExpectBlocksArePermutations(m, 12, 144);
    for (const auto& [k, v] : turned) {
      if (c.redrawn.contains(k)) continue;
      EXPECT_EQ(m.at(k), v) << k;
    }
    // The mended map must also be written back, or the next start would meet the damage again.
    EXPECT_EQ(SaveSystem::LoadOrder(dir.path()), m);
  }
}

}  // namespace
}  // namespace zv
