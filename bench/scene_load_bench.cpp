/*
 * Times an engine switching between an empty scene and a large generated menu, in both directions.
 * MenuScene builds the menu as JSON, and MenuBuild writes both scenes to a temporary folder and
 * boots an engine on it. Each benchmark stops the clock for the direction it does not measure, and
 * the live objects are counted so that a failed load is not reported as a fast one.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "bench/scene_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/registry.hpp"
#include "engine/engine_components.hpp"

namespace zv {
namespace {

constexpr int kObjects = 500;
constexpr int kRowsPerPanel = 4;
constexpr int kCellsPerRow = 10;

// Points at another object, as scripts that drive a panel from elsewhere do.
class Link : public Component {
 public:
  Ref<GameObject> other;
  int taps = 0;
  // These names are the ones the scene JSON uses: a panel's data fills "other", and a row's
  // onClick calls "Tap".
  static void Describe(FieldSet& f) { f.field("other", &Link::other).op("Tap", &Link::Tap); }
  void Tap() { ++taps; }
};

nlohmann::json Rect(float x, float y, float w, float h) {
  return {{"pos", {x, y}}, {"size", {w, h}}};
}

// A level menu grown large: panels of rows of numbered cells under one canvas,
// every object with two components, panels linked in a chain and every row's
// button bound to its panel.
nlohmann::json MenuScene(int total) {
  // Starts at 1 for the canvas, and each panel or row is counted before its children so the total
  // is never passed. For 500, eleven full panels of 1 + 4 * 11 = 45 objects bring it to 496; a
  // twelfth takes the last four as itself, one row and two cells.
  int made = 1;
  nlohmann::json panels = nlohmann::json::array();
  for (int p = 0; made < total; ++p) {
    const std::string panelPath = fmt::format("Canvas/Panel{}", p);
    nlohmann::json rows = nlohmann::json::array();
    ++made;
    for (int r = 0; r < kRowsPerPanel && made < total; ++r) {
      const std::string rowPath = fmt::format("{}/Row{}", panelPath, r);
      nlohmann::json cells = nlohmann::json::array();
      ++made;
      for (int c = 0; c < kCellsPerRow && made < total; ++c, ++made) {
        // Ten cells 100 apart run from x = -450 to 450. The 40 and 10 in the label are the cells
        // per panel and per row, so they must change with the constants above; panel 1, row 2,
        // cell 3 reads 64.
        cells.push_back({{"name", fmt::format("Cell{}", c)},
                         {"rect", Rect(-450.0f + 100.0f * c, 0, 96, 96)},
                         {"components",
                          {{{"type", "Image"}, {"picture", "level_cell"}},
                           {{"type", "Text"},
                            {"text", std::to_string(p * 40 + r * 10 + c + 1)},
                            {"fontSize", 72},
                            {"bold", true},
                            {"color", "#3d2a1f"}}}}});
      }
      rows.push_back(
          {{"name", fmt::format("Row{}", r)},
           {"rect", Rect(0, 300.0f - 200.0f * r, 1000, 168)},
           {"components",
            {{{"type", "Image"}, {"picture", "button"}, {"imageType", "Sliced"}},
             {{"type", "Button"},
              {"targetGraphic", rowPath},
              {"onClick", {{{"target", panelPath}, {"component", "Link"}, {"call", "Tap"}}}}}}},
           {"children", cells}});
    }
    panels.push_back(
        {{"name", fmt::format("Panel{}", p)},
         {"rect", Rect(0, 0, 1040, 1700)},
         {"components",
          {{{"type", "Image"}, {"picture", "panel_card"}, {"imageType", "Sliced"}},
           {{"type", "Link"},
            {"other", p == 0 ? nlohmann::json(nullptr)
                             : nlohmann::json(fmt::format("Canvas/Panel{}", p - 1))}}}},
         {"children", rows}});
  }
  return nlohmann::json::array(
      {{{"name", "Canvas"},
        {"rect", Rect(0, 0, 1080, 1920)},
        {"components", {{{"type", "Canvas"}}, {{"type", "Image"}, {"picture", "room_wall"}}}},
        {"children", panels}}});
}

int CountObjects(const GameObject& obj) {
  int n = 1;
  for (const auto& child : obj.children()) n += CountObjects(*child);
  return n;
}

struct MenuBuild {
  ComponentRegistry registry;
  bench::SceneFolder folder;
  std::unique_ptr<Engine> engine;

  MenuBuild() {
    RegisterEngineComponents(registry);
    registry.Register<Link>("Link");
    folder.LinkGameArt();
    // The engine boots into the first scene of the build, so the empty one is added before the
    // menu, which then loads only when a benchmark switches to it.
    folder.AddScene("Empty", nlohmann::json::array());
    folder.AddScene("Menu", MenuScene(kObjects));
    engine = folder.Boot(registry);
  }
  int LiveObjects() const {
    int n = 0;
    for (const auto& root : engine->activeScene().roots()) n += CountObjects(*root);
    return n;
  }
  void Switch(const char* scene) {
    engine->LoadScene(scene);
    engine->Step(1.0 / 60);
  }
};

// From the request to a live scene: reading the file, building the tree,
// resolving references, Awake, OnEnable and Start. The scene it replaces is empty.
void BM_SceneLoad(benchmark::State& state) {
  MenuBuild build;
  for (auto _ : state) {
    state.PauseTiming();
    build.Switch("Empty");
    state.ResumeTiming();
    build.Switch("Menu");
  }
  // Only the menu left by the last pass is counted, which keeps the tree walk out of the timed
  // loop.
  if (build.LiveObjects() != kObjects) state.SkipWithError("the scene did not load");
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

// Leaving that scene for an empty one: every component disabled and destroyed.
void BM_SceneUnload(benchmark::State& state) {
  MenuBuild build;
  for (auto _ : state) {
    state.PauseTiming();
    build.Switch("Menu");
    // Counted while the clock is stopped and the menu is still live, since the timed switch
    // replaces it.
    if (build.LiveObjects() != kObjects) {
      state.SkipWithError("the scene did not load");
      break;
    }
    state.ResumeTiming();
    build.Switch("Empty");
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_SceneUnload)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
