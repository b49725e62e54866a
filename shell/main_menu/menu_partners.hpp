#pragma once

namespace zv {

class Engine;

// What the main menu asks of the services it does not own. The leaderboard
// puts its own implementation in place when it exists; until then the call
// is only logged.
class MenuPartners {
 public:
  virtual ~MenuPartners() = default;

  virtual void OpenLeaderboard();

  // The partners installed on this engine (the logging set when none is).
  static MenuPartners& Of(Engine& engine);
};

}  // namespace zv
