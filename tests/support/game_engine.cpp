/*
 * Builds headless games for tests and drives them with script lines. StartAtDoor gets its engine
 * from MakeGameEngine, writes the progress before booting, then picks the door and loads its
 * scene. RunScript steps whichever engine the caller holds.
 */
#include "tests/support/game_engine.hpp"

#include "app/automation/script_parser.hpp"
#include "app/automation/script_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/engine_components.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/game_components.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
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

std::unique_ptr<Engine> StartAtDoor(const ComponentRegistry& registry,
                                    const std::filesystem::path& dataDir, int number) {
  constexpr double kFrame = 1.0 / 60;
  // Doors count from 1 and blocks from 0: door 12 gives 11 / 12 = 0, while door 13 gives 12 / 12 =
  // 1, so it loads Gameplay1 with a max level of 24.
  const int block = (number - 1) / 12;
  auto engine = MakeGameEngine(registry, dataDir);
  engine->services().prefs().SetInt(keys::kMaxLevel, (block + 1) * 12);
  engine->Boot();
  // The intro hands over to the first door after 1.5 s.
  for (int i = 0; i < 96; ++i) engine->Step(kFrame);
  // Set before LoadScene, so the new scene starts with this door already chosen. The index counts
  // from 0: door 13 is 12.
  SelectLevel::selectedLevel = number - 1;
  engine->LoadScene("Gameplay" + std::to_string(block));
  for (int i = 0; i < 60; ++i) engine->Step(kFrame);
  return engine;
}

int RunScript(Engine& engine, const std::string& lines, std::ostream& out) {
  ScriptRunner runner(engine, out, {[&engine] { engine.Step(1.0 / 60); }, nullptr, nullptr});
  return runner.Run(ParseScript(lines));
}

}  // namespace zv::test
