/*
 * Turns the command line into an AppOptions. Some options are bound straight to the struct, so its
 * initial values serve as their defaults; the rest land in locals and are converted only after a
 * successful parse, where an empty string counts as not given. A returned status tells the caller
 * to stop, and nullopt lets it go on.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

namespace zv {
namespace {

// Splits at the first 'x', so "540x960" gives 540 and 960. On failure `out` may already hold a new
// width, so the caller must not go on with it.
bool ParseWindowSize(const std::string& text, AppOptions& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    out.windowWidth = std::stoi(text.substr(0, x));
    out.windowHeight = std::stoi(text.substr(x + 1));
  } catch (const std::exception&) {
    // stoi throws when no number leads the text, as with "x960", and when the value does not fit
    // an int.
    return false;
  }
  return out.windowWidth > 0 && out.windowHeight > 0;
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as unset and falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "zorvane";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "zorvane";
  }
  // With neither variable usable, the saves go in a folder relative to the working directory.
  return std::filesystem::path("zorvane-data");
}

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
  CLI::App app{"Zorvane: 240 doors, each opened by a four-digit code."};
  app.set_version_flag("--version", std::string("zorvane ") + ZV_VERSION);
  std::string dataDir, assetsDir, script, screenshot, windowSize;
  std::uint32_t seed = 0;
  app.add_flag("--headless", out.headless, "Run without a window or sound, on the virtual clock");
  app.add_option("--data-dir", dataDir, "Folder of saves (default $XDG_DATA_HOME/zorvane)");
  app.add_option("--assets", assetsDir, "Folder of the game's assets");
  app.add_option("--script", script, "Run this automation script, then exit")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file on exit");
  auto* seedOption = app.add_option("--seed", seed, "Fix the random draws (level order, ...)");
  app.add_option("--lang", out.language, "Device language as a locale name (sv_SE)");
  app.add_option("--ad-fill", out.adFill, "Test ad network: fill, none or slow")
      ->check(CLI::IsMember({"fill", "none", "slow"}));
  app.add_option("--push", out.push, "A push message delivered at start");
  app.add_option("--notification", out.notification, "Start as if opened from this reminder");
  app.add_option("--scene", out.scene, "Start in this scene instead of the intro");
  app.add_option("--seconds", out.seconds, "Run this long, then exit (headless default 3)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--window-size", windowSize, "Window size WIDTHxHEIGHT (default 540x960)");
  app.add_option("--log-level", out.logLevel, "trace, debug, info, warn, error or off")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests are thrown as ParseError too; exit prints their text and returns
    // 0, and a nonzero code for real errors.
    return app.exit(e);
  }
  if (!windowSize.empty() && !ParseWindowSize(windowSize, out)) {
    std::cerr << "--window-size: expected WIDTHxHEIGHT, got " << windowSize << "\n";
    return 2;
  }
  out.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  out.assetsDir = assetsDir.empty() ? std::filesystem::path(ZV_DEFAULT_ASSETS)
                                    : std::filesystem::path(assetsDir);
  if (!script.empty()) out.script = script;
  if (!screenshot.empty()) out.screenshot = screenshot;
  // Tests whether the option was given, not its value, so --seed 0 fixes the seed at 0 while
  // leaving it out keeps `seed` empty.
  if (*seedOption) out.seed = seed;
  return std::nullopt;
}

}  // namespace zv
