#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/scene_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/registry.hpp"
#include "engine/engine_components.hpp"

namespace zv {
namespace {

// A behaviour that does nothing: what is left is the engine's own cost per object.
class Idle : public Component {
 public:
  static void Describe(FieldSet&) {}
  void Update() override {}
};

// A frame of a scene whose objects all sit still, each with one behaviour.
void BM_EngineFrameIdleObjects(benchmark::State& state) {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  registry.Register<Idle>("Idle");
  bench::SceneFolder folder;
  const nlohmann::json idle = {{"type", "Idle"}};
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < state.range(0); ++i)
    objects.push_back(
        {{"name", fmt::format("Idle{}", i)}, {"components", nlohmann::json::array({idle})}});
  folder.AddScene("Idle", objects);
  const auto engine = folder.Boot(registry);
  for (auto _ : state) engine->Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrameIdleObjects)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv
