#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "bench/scene_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/registry.hpp"
#include "engine/engine_components.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60;
// Longer than any run: the routine stays parked for the whole benchmark.
constexpr float kForever = 1e6f;

// Starts one routine of its kind in Start: "seconds" parks on a long wait,
// "frame" wakes every frame, "none" starts nothing.
class Waiter : public Component {
 public:
  std::string wait = "none";
  static void Describe(FieldSet& f) { f.field("wait", &Waiter::wait); }
  void Start() override {
    if (wait == "seconds") StartCoroutine(Park());
    if (wait == "frame") StartCoroutine(EveryFrame());
  }
  Routine Park() {
    for (;;) co_await WaitForSeconds{kForever};
  }
  Routine EveryFrame() {
    for (;;) co_await NextFrame{};
  }
  Routine OneFrame() { co_await NextFrame{}; }
};

struct Waiters {
  ComponentRegistry registry;
  bench::SceneFolder folder;
  std::unique_ptr<Engine> engine;
  std::vector<Waiter*> all;

  Waiters(int count, const char* wait) {
    RegisterEngineComponents(registry);
    registry.Register<Waiter>("Waiter");
    const nlohmann::json waiter = {{"type", "Waiter"}, {"wait", wait}};
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
      objects.push_back(
          {{"name", fmt::format("W{}", i)}, {"components", nlohmann::json::array({waiter})}});
    folder.AddScene("Waiters", objects);
    engine = folder.Boot(registry);
    engine->FindObjectsOfType<Waiter>(all);
  }
};

// A frame while every routine waits out a long delay: none is due, all are checked.
void BM_FrameRoutinesWaitingSeconds(benchmark::State& state) {
  Waiters w(static_cast<int>(state.range(0)), "seconds");
  for (auto _ : state) w.engine->Step(kFrame);
  state.counters["routines"] = static_cast<double>(w.engine->routines().Count());
}
BENCHMARK(BM_FrameRoutinesWaitingSeconds)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame in which every routine wakes and waits for the next frame again.
void BM_FrameRoutinesResumedEveryFrame(benchmark::State& state) {
  Waiters w(static_cast<int>(state.range(0)), "frame");
  for (auto _ : state) w.engine->Step(kFrame);
  state.counters["routines"] = static_cast<double>(w.engine->routines().Count());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameRoutinesResumedEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every component starts a routine that lasts one frame, and the frame ends it:
// start, first step, resume, finish and clean-up, with range(1) others parked
// alongside throughout.
void BM_RoutineStartAndFinish(benchmark::State& state) {
  Waiters w(static_cast<int>(state.range(0)), "none");
  const auto parked = static_cast<std::size_t>(state.range(1));
  for (std::size_t i = 0; i < parked; ++i) {
    Waiter* owner = w.all[i % w.all.size()];
    owner->StartCoroutine(owner->Park());
  }
  for (auto _ : state) {
    for (Waiter* waiter : w.all) waiter->StartCoroutine(waiter->OneFrame());
    w.engine->Step(kFrame);
  }
  if (w.engine->routines().Count() != parked) state.SkipWithError("routines were left running");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineStartAndFinish)
    ->Args({1000, 0})
    ->Args({1000, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
