#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv::bench {

// A throwaway assets folder with a build of generated scenes, and a data folder
// beside it, so that a benchmark runs an engine on exactly the scene it measures.
class SceneFolder {
 public:
  SceneFolder() {
    for (const char* sub : {"scenes", "templates"})
      std::filesystem::create_directories(assets_ / sub);
  }

  // Adds the scene to the end of the build.
  void AddScene(const std::string& name, const nlohmann::json& objects) {
    std::ofstream(assets_ / ("scenes/" + name + ".json")) << nlohmann::json{{"objects", objects}};
    build_.push_back(name);
    std::ofstream(assets_ / "scenes/build.json") << nlohmann::json(build_);
  }

  // Drawing needs the game's own pictures and palette; they are linked, not copied.
  void LinkGameArt() {
    for (const char* sub : {"pictures", "doors", "style"})
      std::filesystem::create_directory_symlink(test::assetsDir() / sub, assets_ / sub);
  }

  const std::filesystem::path& assets() const { return assets_.path(); }

  // A headless engine with the first scene of the build loaded and one frame run.
  std::unique_ptr<Engine> Boot(const ComponentRegistry& registry) const {
    auto engine =
        std::make_unique<Engine>(EngineConfig{assets_.path(), data_.path(), true, 1}, registry);
    engine->Boot();
    engine->Step(1.0 / 60);
    return engine;
  }

 private:
  test::TempDir assets_;
  test::TempDir data_;
  std::vector<std::string> build_;
};

}  // namespace zv::bench
