#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/engine_components.hpp"
#include "shell/game_components.hpp"
#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs the game binary to its first gameplay frame. Headless, the intro's 1.5 s
// pass on the virtual clock, so the wall time is all start-up work: process and
// library start, the preferences database, the level order and its file, the
// intro scene and the first gameplay scene.
int RunGameTo(const std::filesystem::path& data) {
  const std::string dataDir = data.string();
  std::vector<std::string> args = {ZV_GAME_BINARY, "--headless", "--data-dir",  dataDir,
                                   "--seconds",    "1.6",        "--log-level", "off"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ColdStartToFirstGameplayFrame(benchmark::State& state) {
  const bool firstRun = state.range(0) == 1;
  zv::test::TempDir keep;
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_unique<zv::test::TempDir>();
    state.ResumeTiming();
    if (RunGameTo(firstRun ? fresh->path() : keep.path()) != 0) {
      state.SkipWithError("the game did not run");
      break;
    }
    state.PauseTiming();
    fresh.reset();
    state.ResumeTiming();
  }
  state.SetLabel(firstRun ? "fresh data folder" : "existing saves");
}
BENCHMARK(BM_ColdStartToFirstGameplayFrame)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Loading a gameplay scene of twelve doors, its keypad and controller, to its
// first frame; two scenes in turn, so that each load replaces the other.
void BM_GameplaySceneLoad(benchmark::State& state) {
  zv::ComponentRegistry registry;
  zv::RegisterEngineComponents(registry);
  zv::RegisterGameComponents(registry);
  zv::test::TempDir data;
  zv::EngineConfig config;
  config.assetsDir = ZV_TEST_ASSETS;
  config.dataDir = data.path();
  config.headless = true;
  config.seed = 7;
  zv::Engine engine(config, registry);
  zv::InstallGameServices(engine);
  engine.Boot();
  for (int i = 0; i < 100; ++i) engine.Step(kFrame);  // through the intro
  int next = 0;
  for (auto _ : state) {
    engine.LoadScene(next ? "Gameplay7" : "Gameplay3");
    engine.Step(kFrame);
    next = 1 - next;
  }
  if (!engine.activeScene().name().starts_with("Gameplay"))
    state.SkipWithError("no gameplay scene");
}
BENCHMARK(BM_GameplaySceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
