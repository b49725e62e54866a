#include "app/window_loop.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <iostream>

#include "app/automation/script_parser.hpp"
#include "app/automation/script_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/png_file.hpp"

namespace zv {
namespace {

// A frame longer than this (a breakpoint, a suspended laptop) counts as this
// long, so the game does not leap ahead.
constexpr double kMaxDelta = 0.1;

bool CaptureTo(Window& window, Engine& engine, const std::filesystem::path& file) {
  const auto frame = window.Capture(engine);
  return frame && WritePng(*frame, file);
}

int RunScriptInWindow(Window& window, Engine& engine, const std::filesystem::path& file) {
  const auto script = ReadScriptFile(file, std::cout);
  if (!script) return 1;
  bool open = true;
  ScriptRunner::Hooks hooks;
  // Scripts step exactly 1/60 s a frame, whatever the wall clock, so a run is the
  // same in the window as headless; a closed window only stops the showing.
  hooks.frame = [&] {
    open = open && window.PumpEvents(engine);
    engine.Step(Window::kFrameSeconds);
    if (open) window.Present(engine);
  };
  hooks.screenshot = [&](const std::string& shot) { return CaptureTo(window, engine, shot); };
  ScriptRunner runner(engine, std::cout, std::move(hooks));
  return runner.Run(*script);
}

int RunInteractive(Window& window, Engine& engine, const AppOptions& options, double lastStep) {
  const double start = Window::Now();
  double last = std::min(lastStep, start);
  while (!engine.quitRequested() && window.PumpEvents(engine)) {
    const double now = Window::Now();
    engine.Step(std::clamp(now - last, 0.0, kMaxDelta), std::max(0.0, now - last));
    last = now;
    window.Present(engine);
    if (options.seconds > 0 && Window::Now() - start >= options.seconds) break;
  }
  if (options.screenshot && !CaptureTo(window, engine, *options.screenshot)) return 1;
  return 0;
}

}  // namespace

bool DisplayAvailable() {
  std::string why;
  if (Window::HasDisplay(why)) return true;
  std::cerr << "zorvane: " << why << "\n";
  return false;
}

int RunInWindow(Engine& engine, const AppOptions& options, double lastStep) {
  WindowOptions windowOptions;
  windowOptions.width = options.windowWidth;
  windowOptions.height = options.windowHeight;
  windowOptions.followFocus = !options.script;
  const auto window = Window::Open(windowOptions, engine.config().assetsDir);
  if (!window) {
    spdlog::error("no window could be opened; --headless runs without one");
    return 1;
  }
  if (options.script) return RunScriptInWindow(*window, engine, *options.script);
  return RunInteractive(*window, engine, options, lastStep);
}

}  // namespace zv
