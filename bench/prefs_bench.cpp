#include <benchmark/benchmark.h>

#include <string>

#include "engine/prefs/prefs_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// About what a player's file holds after the whole game: a few keys per level.
constexpr int kLevels = 100;

void Fill(PrefsStore& store) {
  for (int i = 0; i < kLevels; ++i) {
    const std::string level = "level." + std::to_string(i);
    store.SetInt(level + ".stars", i % 4);
    store.SetFloat(level + ".best", static_cast<float>(i) * 1.5f);
    store.SetString(level + ".hint", "hint text for level " + std::to_string(i));
  }
  store.SetInt("coins", 1234);
  store.SetFloat("volume", 0.8f);
  store.SetString("language", "fr");
}

// The fixture work (a file on disk and a full table) is done once per run,
// outside the timed loop.
struct FilledStore {
  test::TempDir dir;
  PrefsStore store{dir / "prefs.db"};
  FilledStore() { Fill(store); }
};

void BM_PrefsGetInt(benchmark::State& state) {
  FilledStore fixture;
  const std::string key = "coins";
  for (auto _ : state) benchmark::DoNotOptimize(fixture.store.GetInt(key));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsGetString(benchmark::State& state) {
  FilledStore fixture;
  const std::string key = "language";
  for (auto _ : state) benchmark::DoNotOptimize(fixture.store.GetString(key));
}
BENCHMARK(BM_PrefsGetString);

void BM_PrefsGetMissingKey(benchmark::State& state) {
  FilledStore fixture;
  const std::string key = "never.set";
  for (auto _ : state) benchmark::DoNotOptimize(fixture.store.GetInt(key, 7));
}
BENCHMARK(BM_PrefsGetMissingKey);

// The every-frame case: the coin balance written again with the same value.
void BM_PrefsSetUnchangedInt(benchmark::State& state) {
  FilledStore fixture;
  const std::string key = "coins";
  for (auto _ : state) fixture.store.SetInt(key, 1234);
}
BENCHMARK(BM_PrefsSetUnchangedInt);

void BM_PrefsSetUnchangedString(benchmark::State& state) {
  FilledStore fixture;
  const std::string key = "language";
  const std::string value = "fr";
  for (auto _ : state) fixture.store.SetString(key, value);
}
BENCHMARK(BM_PrefsSetUnchangedString);

// Changed values go to disk with a full sync; the time is spent waiting on
// the disk, so wall time is the measure.
void BM_PrefsSetChangedInt(benchmark::State& state) {
  FilledStore fixture;
  const std::string key = "coins";
  int coins = 0;
  for (auto _ : state) fixture.store.SetInt(key, ++coins);
}
BENCHMARK(BM_PrefsSetChangedInt)->UseRealTime();

void BM_PrefsSetChangedString(benchmark::State& state) {
  FilledStore fixture;
  const std::string key = "level.3.hint";
  std::string value = "a hint that the player has unlocked";
  for (auto _ : state) {
    value.back() = value.back() == 'a' ? 'b' : 'a';
    fixture.store.SetString(key, value);
  }
}
BENCHMARK(BM_PrefsSetChangedString)->UseRealTime();

// Start-up: open, check the whole file, read every key.
void BM_PrefsOpenFilledFile(benchmark::State& state) {
  test::TempDir dir;
  {
    PrefsStore store(dir / "prefs.db");
    Fill(store);
  }
  for (auto _ : state) {
    PrefsStore store(dir / "prefs.db");
    benchmark::DoNotOptimize(store.HasKey("coins"));
  }
}
BENCHMARK(BM_PrefsOpenFilledFile)->UseRealTime();

}  // namespace
}  // namespace zv
