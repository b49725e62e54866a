#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/automation/script_parser.hpp"
#include "engine/core/math.hpp"

namespace zv {

class Engine;
class GameHooks;
class GameObject;

// Plays an automation script against a running game: the actions a player makes,
// plus checks. Time passes only in frames of 1/60 s that the runner steps.
class ScriptRunner {
 public:
  struct Hooks {
    std::function<void()> frame;                              // step and show one frame
    std::function<bool(const std::string& file)> screenshot;  // write the current frame
    // Starts the game again on the same data folder once it has ended (the quit
    // dialog), and gives the new engine; unset where the game cannot be restarted.
    std::function<Engine*()> restart;
  };
  ScriptRunner(Engine& engine, std::ostream& out, Hooks hooks);

  // 0 when every check held, 1 after the first failed one ("FAIL line N: ...").
  int Run(const ParsedScript& script);
  bool quitRequested() const { return quit_; }

 private:
  // Each command returns an empty string on success, else why it failed.
  std::string Execute(const ScriptLine& line);
  std::string Wait(double seconds);
  std::string Tap(const std::string& path);
  std::string Locate(const std::string& path);
  std::string Press(const std::string& digits);
  std::string Drag(const std::string& path, float dx, float dy, double seconds);
  std::string Hold(const std::string& path);
  std::string Release();
  std::string Solve();
  std::string RunMonkey(long events, std::uint64_t seed);
  void Perform(const struct MonkeyEvent& e);
  void TapAt(Vec2 screen);
  void TapSomeControl(double pick);
  // Dismisses panels and closes the keypad until a door waits for the player.
  bool ClearTheWay(GameHooks& game);
  void TapFirstReachable(GameHooks& game);
  std::string SetPref(const std::string& key, const std::string& type, const std::string& value);
  std::string ExpectPref(const std::string& key, const std::string& value);
  std::string ExpectText(const std::string& path, const std::string& text);
  void Tree(const GameObject& obj, int depth);
  std::string ControlCentre(const std::string& path, Vec2& screen);
  std::string ControlCentre(GameObject& g, const std::string& path, Vec2& screen);

  Engine* engine_;
  std::ostream& out_;
  Hooks hooks_;
  bool quit_ = false;
  int depth_ = 0;             // nesting of walkthrough scripts run by solve
  std::optional<Vec2> held_;  // where the finger of `hold` rests until `release`
};

}  // namespace zv
