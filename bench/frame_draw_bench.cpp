#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/scene_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/offscreen_renderer.hpp"
#include "engine/ui/draw_list.hpp"

namespace zv {
namespace {

using nlohmann::json;

constexpr int kFrames = 600;
constexpr const char* kInk = "#3d2a1f";
constexpr const char* kWhite = "#ffffff";

json Rect(float x, float y, float w, float h) {
  return {{"pos", {x, y}}, {"size", {w, h}}};
}

json ImageObject(const std::string& name, json rect, const char* picture, bool sliced = false) {
  json image = {{"type", "Image"}, {"picture", picture}};
  if (sliced) image["imageType"] = "Sliced";
  return {{"name", name}, {"rect", std::move(rect)}, {"components", json::array({image})}};
}

json TextObject(const std::string& name, json rect, const std::string& text, int size, bool bold,
                const char* color) {
  const json label = {
      {"type", "Text"}, {"text", text}, {"fontSize", size}, {"bold", bold}, {"color", color}};
  return {{"name", name}, {"rect", std::move(rect)}, {"components", json::array({label})}};
}

// A level menu at its busiest: the room behind a card, a header, thirty level
// cells with their stars, four buttons and confetti falling over it all. 200
// images and 30 labels in the sizes of the art style.
json MenuScreen() {
  json children = json::array();
  children.push_back(ImageObject(
      "Background", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}, "room_wall"));
  children.push_back(ImageObject("Card", Rect(0, -80, 1000, 1560), "panel_card", true));
  const std::pair<const char*, float> header[] = {{"back_arrow", -460},
                                                  {"home", -310},
                                                  {"hint_icon", 0},
                                                  {"coin", 150},
                                                  {"settings_gear", 460}};
  for (const auto& [picture, x] : header)
    children.push_back(ImageObject(picture, Rect(x, 860, 120, 120), picture));
  children.push_back(TextObject("Coins", Rect(290, 860, 160, 80), "1 250", 40, false, kInk));
  children.push_back(TextObject("Title", Rect(0, 720, 1000, 140), "Doors 1–30", 88, true, kInk));
  children.push_back(TextObject("Hint", Rect(0, 610, 960, 80), "Find the code behind every door.",
                                52, false, kInk));
  for (int i = 0; i < 30; ++i) {
    const bool open = i < 20;
    json cell = ImageObject(fmt::format("Cell{}", i),
                            Rect(-400.0f + 200.0f * (i % 5), 480.0f - 200.0f * (i / 5), 180, 180),
                            open ? "level_cell" : "level_cell_locked", open);
    cell["children"] = json::array();
    if (open)
      cell["children"].push_back(
          TextObject("Number", Rect(0, 16, 180, 120), std::to_string(i + 1), 72, true, kInk));
    for (int s = 0; s < 3; ++s)
      cell["children"].push_back(ImageObject(fmt::format("Star{}", s),
                                             Rect(-50.0f + 50.0f * s, -60, 48, 48),
                                             open && s <= i % 3 ? "star" : "star_empty"));
    children.push_back(std::move(cell));
  }
  const char* captions[] = {"Page 1 of 5", "20 open", "45 stars"};
  for (int i = 0; i < 3; ++i)
    children.push_back(TextObject(fmt::format("Caption{}", i),
                                  Rect(-330.0f + 330.0f * i, -640, 300, 60), captions[i], 40, false,
                                  kInk));
  const char* buttons[] = {"Play", "Hints", "Shop", "Back"};
  for (int i = 0; i < 4; ++i) {
    json button = ImageObject(buttons[i], Rect(i % 2 ? 250 : -250, i < 2 ? -740 : -890, 460, 150),
                              "button", true);
    button["children"] =
        json::array({TextObject("Label", Rect(0, 8, 420, 130), buttons[i], 60, true, kWhite)});
    children.push_back(std::move(button));
  }
  const char* confetti[] = {"#ffc533", "#e0701f", "#2a8c84", "#3f9a4f", "#d04a35"};
  for (int i = 0; i < 69; ++i) {
    json piece = ImageObject(
        fmt::format("Confetti{}", i),
        Rect(std::fmod(i * 0.618034f, 1.0f) * 1000 - 500, 900 - i * 1800.0f / 69, 24, 40),
        "confetti_piece");
    piece["rotation"] = i * 37 % 360;
    piece["components"][0]["color"] = confetti[i % 5];
    children.push_back(std::move(piece));
  }
  return json::array({{{"name", "Canvas"},
                       {"rect", Rect(0, 0, 1080, 1920)},
                       {"components", json::array({{{"type", "Canvas"}}})},
                       {"children", std::move(children)}}});
}

struct MenuDraw {
  ComponentRegistry registry;
  bench::SceneFolder folder;
  std::unique_ptr<Engine> engine;

  MenuDraw() {
    RegisterEngineComponents(registry);
    folder.LinkGameArt();
    folder.AddScene("Menu", MenuScreen());
    engine = folder.Boot(registry);
  }
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Frame times are skewed by the odd slow frame: the median and the 99th
// percentile say more than the mean that the benchmark reports by itself.
void ReportFrameTimes(benchmark::State& state, std::vector<double> seconds, double first) {
  if (seconds.empty()) return;
  std::sort(seconds.begin(), seconds.end());
  const auto at = [&](double q) {
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(seconds.size())));
    return seconds[std::clamp<std::size_t>(rank, 1, seconds.size()) - 1] * 1e3;
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = seconds.back() * 1e3;
  state.counters["first_frame_ms"] = first * 1e3;
}

// Times `frame` once per iteration, `gap` apart; the first frame, which
// rasterises every picture and label, is timed apart.
template <class Frame>
void TimeFrames(benchmark::State& state, std::chrono::duration<double> gap, Frame frame) {
  auto start = std::chrono::steady_clock::now();
  frame();
  const double first = Seconds(std::chrono::steady_clock::now() - start);
  std::vector<double> times;
  times.reserve(kFrames);
  for (auto _ : state) {
    std::this_thread::sleep_for(gap);
    start = std::chrono::steady_clock::now();
    frame();
    const double took = Seconds(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(took);
    times.push_back(took);
  }
  ReportFrameTimes(state, std::move(times), first);
}

std::unique_ptr<Window> OpenFullSizeWindow(const MenuDraw& scene) {
  return Window::Open({.width = 1080, .height = 1920, .title = "zv_bench", .followFocus = false},
                      scene.folder.assets());
}

// A frame as the desktop build runs it: events, the engine's step, drawing and
// showing. The window keeps to 60 frames a second by sleeping after it shows a
// frame early; frames here start a whole frame apart, so that it never sleeps
// and the time is the work alone. The screen stands still, which the window
// would leave undrawn: each frame is drawn and shown in full all the same, as
// when everything on it moves.
void BM_FrameDrawWindow(benchmark::State& state) {
  MenuDraw scene;
  const auto window = OpenFullSizeWindow(scene);
  if (!window) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  // SDL falls back on a display-less driver when there is no X server: say which drew.
  state.SetLabel(SDL_GetCurrentVideoDriver());
  int drawn = 0;
  TimeFrames(state, std::chrono::duration<double>(Window::kFrameSeconds), [&] {
    window->PumpEvents(*scene.engine);
    scene.engine->Step(Window::kFrameSeconds);
    window->RedrawNext();
    drawn += window->Present(*scene.engine);
  });
  state.counters["frames_drawn"] = drawn;
  const auto shown = window->Capture(*scene.engine);
  if (!shown || shown->width != 1080 || shown->height != 1920)
    state.SkipWithError("the window does not draw at 1080 x 1920");
}
BENCHMARK(BM_FrameDrawWindow)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same screen left still, as the window runs it: after the first frame
// each one is worked out, found to be the one showing and left undrawn.
void BM_FrameStillWindow(benchmark::State& state) {
  MenuDraw scene;
  const auto window = OpenFullSizeWindow(scene);
  if (!window) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  state.SetLabel(SDL_GetCurrentVideoDriver());
  int drawn = 0;
  TimeFrames(state, std::chrono::duration<double>(Window::kFrameSeconds), [&] {
    window->PumpEvents(*scene.engine);
    scene.engine->Step(Window::kFrameSeconds);
    drawn += window->Present(*scene.engine);
  });
  state.counters["frames_drawn"] = drawn;
}
BENCHMARK(BM_FrameStillWindow)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The engine's share of those frames: the step and the drawing order, with
// nothing rasterised.
void BM_FrameDrawListOnly(benchmark::State& state) {
  MenuDraw scene;
  std::size_t items = 0;
  for (auto _ : state) {
    scene.engine->Step(Window::kFrameSeconds);
    items = CollectDrawList(*scene.engine).size();
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_FrameDrawListOnly)->Unit(benchmark::kMicrosecond);

// The same frames drawn with no display and read back, as screenshots are.
void BM_FrameDrawOffscreen(benchmark::State& state) {
  MenuDraw scene;
  OffscreenRenderer& offscreen = scene.engine->services().offscreen();
  bool drawn = true;
  TimeFrames(state, std::chrono::duration<double>::zero(), [&] {
    scene.engine->Step(Window::kFrameSeconds);
    drawn = offscreen.Render(*scene.engine).has_value() && drawn;
  });
  if (!drawn) state.SkipWithError("the software renderer could not draw");
}
BENCHMARK(BM_FrameDrawOffscreen)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The process's peak resident memory over 600 frames of that screen. The peak
// is the process's: run one of these on its own (--benchmark_filter) for the
// figure of a process doing only this; peak_rss_before_MB shows what came
// before. A peak that keeps climbing after the first frame
// (peak_rss_first_frame_MB) is memory that grows frame by frame.
template <class Frame>
void MeasurePeakMemory(benchmark::State& state, double before, Frame frame) {
  double firstFrame = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      frame();
      if (i == 0) firstFrame = PeakRssMegabytes();
    }
  }
  state.counters["peak_rss_MB"] = PeakRssMegabytes();
  state.counters["peak_rss_first_frame_MB"] = firstFrame;
  state.counters["peak_rss_before_MB"] = before;
}

// In the window, at the window's own pace, each frame drawn and shown in full.
void BM_PeakMemoryWindow600Frames(benchmark::State& state) {
  const double before = PeakRssMegabytes();
  MenuDraw scene;
  const auto window = OpenFullSizeWindow(scene);
  if (!window) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  state.SetLabel(SDL_GetCurrentVideoDriver());
  MeasurePeakMemory(state, before, [&] {
    window->PumpEvents(*scene.engine);
    scene.engine->Step(Window::kFrameSeconds);
    window->RedrawNext();
    window->Present(*scene.engine);
  });
}
BENCHMARK(BM_PeakMemoryWindow600Frames)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Memory that grows a little each frame only shows over many: 100,000 frames
// in the window at its default size, each drawn and shown in full, back to back.
void BM_PeakMemoryWindow100kFrames(benchmark::State& state) {
  constexpr int kEarly = 1000, kLong = 100000;
  const double before = PeakRssMegabytes();
  MenuDraw scene;
  const auto window = Window::Open({.title = "zv_bench", .followFocus = false, .paced = false},
                                   scene.folder.assets());
  if (!window) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  state.SetLabel(SDL_GetCurrentVideoDriver());
  double early = 0;
  for (auto _ : state) {
    for (int i = 0; i < kLong; ++i) {
      window->PumpEvents(*scene.engine);
      scene.engine->Step(Window::kFrameSeconds);
      window->RedrawNext();
      window->Present(*scene.engine);
      if (i + 1 == kEarly) early = PeakRssMegabytes();
    }
  }
  state.counters["peak_rss_1000_frames_MB"] = early;
  state.counters["peak_rss_100000_frames_MB"] = PeakRssMegabytes();
  state.counters["peak_rss_before_MB"] = before;
}
BENCHMARK(BM_PeakMemoryWindow100kFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// With no display, each frame read back.
void BM_PeakMemoryOffscreen600Frames(benchmark::State& state) {
  const double before = PeakRssMegabytes();
  MenuDraw scene;
  MeasurePeakMemory(state, before, [&] {
    scene.engine->Step(Window::kFrameSeconds);
    benchmark::DoNotOptimize(scene.engine->services().offscreen().Render(*scene.engine));
  });
}
BENCHMARK(BM_PeakMemoryOffscreen600Frames)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zv
