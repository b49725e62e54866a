#include "tests/support/game_engine.hpp"

#include "app/automation/script_parser.hpp"
#include "app/automation/script_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/engine_components.hpp"
#include "shell/game_components.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv::test {

void RegisterAllComponents(ComponentRegistry& registry) {
  RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
}

std::unique_ptr<Engine> MakeGameEngine(const ComponentRegistry& registry,
                                       const std::filesystem::path& dataDir) {
  EngineConfig config;
  config.assetsDir = assetsDir();
  config.dataDir = dataDir;
  config.headless = true;
  config.seed = 7;
  auto engine = std::make_unique<Engine>(config, registry);
  InstallGameServices(*engine);
  return engine;
}

int RunScript(Engine& engine, const std::string& lines, std::ostream& out) {
  ScriptRunner runner(engine, out, {[&engine] { engine.Step(1.0 / 60); }, nullptr});
  return runner.Run(ParseScript(lines));
}

}  // namespace zv::test
