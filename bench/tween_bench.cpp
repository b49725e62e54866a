#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tween_runner.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The steady load of a busy screen: many tweens playing, none ending.
void BM_TweenUpdateRunning(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count);
  zv::TweenRunner runner;
  for (float& v : values) {
    runner.To(&v, 0.0f, 1.0f, 0.75f, [&v](float x) { v = x; })
        .SetEase(zv::Ease::InOutSine)
        .SetLoops(-1, zv::LoopType::Yoyo);
  }
  for (auto _ : state) {
    runner.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenUpdateRunning)->Arg(1000);

// Tweens scheduled every frame and gone the same frame: creation, the first
// update, completion and clean-up.
void BM_TweenScheduleAndFinishPerFrame(benchmark::State& state) {
  float value = 0.0f;
  zv::TweenRunner runner;
  int completed = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) {
      runner.To(&value, 0.0f, 1.0f, kFrame, [&value](float x) { value = x; })
          .OnComplete([&completed] { ++completed; });
    }
    runner.Update(kFrame, kFrame);
  }
  benchmark::DoNotOptimize(completed);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenScheduleAndFinishPerFrame)->Arg(1000);

// Creating tweens and completing them through their handles before they play.
void BM_TweenCreateAndComplete(benchmark::State& state) {
  float value = 0.0f;
  zv::TweenRunner runner;
  std::vector<zv::TweenHandle> handles(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (auto& handle : handles) {
      handle = runner.To(&value, 0.0f, 1.0f, 1.0f, [&value](float x) { value = x; });
    }
    for (auto& handle : handles) handle.Complete();
    runner.Update(kFrame, kFrame);
  }
  benchmark::DoNotOptimize(value);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenCreateAndComplete)->Arg(1000);

// Sequences of ten tweens each, looping, as a menu of animated buttons.
void BM_TweenUpdateSequences(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<float> values(count);
  zv::TweenRunner runner;
  for (float& v : values) {
    zv::SequenceHandle seq = runner.Sequence(&v);
    for (int i = 0; i < 10; ++i) {
      seq.Append(runner.To(&v, 0.0f, 1.0f, 0.2f, [&v](float x) { v = x; }));
    }
    seq.SetLoops(-1);
  }
  for (auto _ : state) {
    runner.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}
BENCHMARK(BM_TweenUpdateSequences)->Arg(100);

}  // namespace
