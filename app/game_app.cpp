#include "app/game_app.hpp"

#include <spdlog/spdlog.h>

#include <iostream>

#include "app/automation/script_parser.hpp"
#include "app/automation/script_runner.hpp"
#include "app/window_loop.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/platform/launch_settings.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/screenshot.hpp"
#include "shell/game_components.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kDefaultHeadlessSeconds = 3.0;

std::shared_ptr<LaunchSettings> Settings(const AppOptions& options) {
  auto s = std::make_shared<LaunchSettings>();
  s->language = options.language.empty() ? LanguageFromEnvironment() : options.language;
  s->adFill = options.adFill;
  s->push = options.push;
  s->notification = options.notification;
  return s;
}

// Makes the game as the app starts it: services installed, the first scene
// booted, then `scene` if one is asked for, and the first frame run, with the
// start-up defaults already written. Null when there is no such scene.
std::unique_ptr<Engine> StartGame(const AppOptions& options, const ComponentRegistry& registry,
                                  const std::string& scene) {
  EngineConfig config;
  config.assetsDir = options.assetsDir;
  config.dataDir = options.dataDir;
  config.headless = options.headless;
  config.seed = options.seed;
  auto engine = std::make_unique<Engine>(config, registry);
  engine->services().Provide(Settings(options));
  InstallGameServices(*engine);
  if (!scene.empty() && !engine->SceneExists(scene)) return nullptr;
  engine->Boot();
  if (!scene.empty()) engine->LoadScene(scene);
  engine->Step(kFrame);
  return engine;
}

int RunScriptHeadless(std::unique_ptr<Engine>& engine, const AppOptions& options,
                      const ComponentRegistry& registry) {
  const auto script = ReadScriptFile(*options.script, std::cout);
  if (!script) return 1;
  ScriptRunner::Hooks hooks;
  hooks.frame = [&engine] { engine->Step(kFrame); };
  hooks.screenshot = [&engine](const std::string& shot) { return RenderToPng(*engine, shot); };
  // The old game is gone before the new one starts, and the new one starts
  // where the app starts, as when a phone relaunches it.
  hooks.restart = [&engine, &options, &registry] {
    engine.reset();
    engine = StartGame(options, registry, "");
    return engine.get();
  };
  ScriptRunner runner(*engine, std::cout, std::move(hooks));
  return runner.Run(*script);
}

int RunHeadless(std::unique_ptr<Engine>& engine, const AppOptions& options,
                const ComponentRegistry& registry) {
  if (options.script) return RunScriptHeadless(engine, options, registry);
  const double seconds = options.seconds > 0 ? options.seconds : kDefaultHeadlessSeconds;
  for (double t = 0; t < seconds && !engine->quitRequested(); t += kFrame) engine->Step(kFrame);
  if (options.screenshot && !RenderToPng(*engine, *options.screenshot)) return 1;
  return 0;
}

}  // namespace

int RunGame(const AppOptions& options) {
  spdlog::set_level(spdlog::level::from_str(options.logLevel));
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    spdlog::error("cannot make the data folder {}: {}", options.dataDir.string(), ec.message());
    return 1;
  }
  if (!options.headless && !DisplayAvailable()) return 2;
  // On the heap: in the browser RunInWindow leaves this frame without unwinding
  // it, and the frame's stack is then reused while the engine still refers to
  // the registry.
  const auto registryOwner = std::make_unique<ComponentRegistry>();
  ComponentRegistry& registry = *registryOwner;
  RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  std::unique_ptr<Engine> engine = StartGame(options, registry, options.scene);
  const double stepped = Window::Now();
  if (!engine) {
    std::cerr << "--scene: no scene named '" << options.scene << "'\n";
    return 2;
  }
  return options.headless ? RunHeadless(engine, options, registry)
                          : RunInWindow(*engine, options, stepped);
}

}  // namespace zv
