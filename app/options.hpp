#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zv {

// The command line of the game binary.
struct AppOptions {
  bool headless = false;
  std::filesystem::path dataDir;    // default: $XDG_DATA_HOME/zorvane or ~/.local/share/zorvane
  std::filesystem::path assetsDir;  // default: the build's assets folder
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::uint32_t> seed;
  std::string language;  // device language as a locale name ("sv_SE"); default from the environment
  std::string adFill = "fill";  // the test ad network: fill, none or slow
  std::string push;             // a push message delivered at start
  std::string notification;     // the reminder data the app was opened from
  std::string scene;            // start in this scene instead of the first one (showcases)
  double seconds = 0;           // headless without a script: how long to run (0: 3 s)
  int windowWidth = 540;
  int windowHeight = 960;
  std::string logLevel = "info";
};

// Parses argv. Returns the exit status to stop with (help, version, bad options),
// or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

std::filesystem::path DefaultDataDir();

}  // namespace zv
