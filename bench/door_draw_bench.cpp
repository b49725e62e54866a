/*
 * Times a full step, draw and read-back of the game's opening door without a display. The game is
 * booted on the test assets and stepped 120 times, then one draw is timed apart and 120 further
 * frames are timed one by one. The sorted times give the median and the 99th percentile next to
 * the benchmark's own mean.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/render/offscreen_renderer.hpp"
#include "shell/game_components.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The first door as a test or a screenshot draws it: the game booted past the
// intro, each frame stepped and drawn with no display and read back.
void BM_DoorDrawOffscreen(benchmark::State& state) {
  zv::ComponentRegistry registry;
  zv::RegisterEngineComponents(registry);
  zv::RegisterGameComponents(registry);
  zv::test::TempDir data;
  zv::EngineConfig config;
  config.assetsDir = ZV_TEST_ASSETS;
  // An empty data folder and a fixed seed give each run the same starting point.
  config.dataDir = data.path();
  config.headless = true;
  config.seed = 7;
  zv::Engine engine(config, registry);
  zv::InstallGameServices(engine);
  engine.Boot();
  // At a sixtieth of a second each, this is two seconds of game time.
  for (int i = 0; i < 120; ++i) engine.Step(kFrame);  // through the intro
  zv::OffscreenRenderer& offscreen = engine.services().offscreen();
  const auto start = std::chrono::steady_clock::now();
  // Drawn and timed before the loop, so that the cost of the first draw stays out of the per-frame
  // figures.
  bool drawn = offscreen.Render(engine).has_value();
  const double first =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<double> times;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.Step(kFrame);
    // Render stands left of the && so that it runs even after a failed frame; the other way round,
    // one failure would skip the drawing in all later frames and make them look fast.
    drawn = offscreen.Render(engine).has_value() && drawn;
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(took);
    times.push_back(took);
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) {
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    // Integer arithmetic picks the rank: with 120 times, index 118, the second slowest, and index
    // 60 for the median above.
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)] * 1e3;
  }
  state.counters["first_frame_ms"] = first * 1e3;
  // Names the scene that was active at the end, so the result shows which screen was measured.
  state.SetLabel(engine.activeScene().name());
  if (!drawn) state.SkipWithError("the software renderer could not draw");
}
BENCHMARK(BM_DoorDrawOffscreen)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
