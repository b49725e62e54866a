/*
 * Measures what 200 animated copies of one small door cost, first in the animation pass alone and
 * then in a whole engine step. The fixture writes a scene list, an empty scene, the door template
 * and its controller to a temporary folder, boots an engine on them and instantiates the copies.
 * All of that happens before the timed loops start, so they cover only the ticks or steps.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "engine/anim/animation_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/core/templates.hpp"
#include "engine/engine_components.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// About what a busy panel animates: a swinging leaf on a rectangle, a fading
// image, a stepped light and a looping event.
constexpr const char* kController = R"({
  "states": {"Swing": {"clip": {"length": 1, "loop": true,
    "tracks": [
      {"path": "Leaf", "property": "rotation", "interpolation": "InOutSine",
       "keys": [[0, 0], [0.5, -90], [1, 0]]},
      {"path": "Leaf", "property": "position", "keys": [[0, [0, 0]], [1, [40, 0]]]},
      {"path": "Leaf/Face", "property": "alpha", "keys": [[0, 1], [0.5, 0.2], [1, 1]]},
      {"path": "Light", "property": "active", "keys": [[0, true], [0.5, false]]}
    ],
    "events": [{"time": 0.5, "op": "Count"}]}}}
})";

// The Animator's "door" is the name of the controller file written below, and the clip's paths
// (Leaf, Leaf/Face, Light) are the names of these children, so a rename here needs the same rename
// in kController.
constexpr const char* kDoor = R"({"name": "Door",
  "components": [{"type": "Animator", "controller": "door"}, {"type": "Counter"}],
  "children": [
    {"name": "Leaf", "rect": {"size": [300, 600]},
     "children": [{"name": "Face", "rect": {}, "components": [{"type": "Image"}]}]},
    {"name": "Light"}]})";

// Receives the clip's event.
class Counter : public Component {
 public:
  int count = 0;
  static void Describe(FieldSet& f) { f.op("Count", &Counter::Count); }
  void Count() { ++count; }
};

// Members are destroyed in reverse order, so the engine goes first, while the registry it was
// given and the folder it was booted on still exist.
struct Doors {
  test::TempDir dir;
  ComponentRegistry registry;
  std::unique_ptr<Engine> engine;

  explicit Doors(int count) {
    RegisterEngineComponents(registry);
    // The door template names this type, so it is registered before the engine that loads the
    // template is made.
    registry.Register<Counter>("Counter");
    for (const char* sub : {"scenes", "templates", "animations"})
      std::filesystem::create_directories(dir / sub);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before Boot.
    std::ofstream(dir / "scenes/build.json") << R"(["Main"])";
    std::ofstream(dir / "scenes/Main.json") << R"({"objects": []})";
    std::ofstream(dir / "templates/door.json") << kDoor;
    std::ofstream(dir / "animations/door.json") << kController;
    engine = std::make_unique<Engine>(EngineConfig{dir.path(), dir.path(), true, 1}, registry);
    engine->Boot();
    const GameObject& door = engine->templates().Get("door");
    for (int i = 0; i < count; ++i) engine->Instantiate(door);
    // Takes the first frame after instantiating here, outside the measured loops.
    engine->Step(1.0 / 60);
  }
};

// The animation pass alone: every animator advances, fires and poses.
void BM_AnimatorsTick(benchmark::State& state) {
  Doors doors(static_cast<int>(state.range(0)));
  AnimationSystem& animation = doors.engine->services().animation();
  for (auto _ : state) animation.Tick(1.0f / 60);
  // Counts animators, not ticks: 200 items for each iteration, so the reported rate is animators
  // per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsTick)->Arg(200);

// A whole headless frame with those animators, for scale.
void BM_FrameWithAnimators(benchmark::State& state) {
  Doors doors(static_cast<int>(state.range(0)));
  for (auto _ : state) doors.engine->Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithAnimators)->Arg(200);

}  // namespace
}  // namespace zv
