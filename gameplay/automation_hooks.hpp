#pragma once

#include "engine/automation/game_hooks.hpp"
#include "engine/core/object.hpp"

namespace zv {

class Engine;
class GameplayController;

// Tells the automation script where the level screen's keypad is and how the
// door on screen is solved.
class GameplayAutomationHooks : public GameHooks {
 public:
  explicit GameplayAutomationHooks(Engine& engine) : engine_(engine) {}
  std::string KeypadKeyPath(int digit) override;
  std::string KeypadOpenerPath() override;
  std::string KeypadCloserPath() override;
  bool DoorWalkthrough(std::string& script, std::string& code) override;
  std::vector<std::string> DismissPaths() override;
  bool DoorOpened() override;
  bool ReadyForNextDoor() override;
  SavedState ReadSavedState() override;
  std::vector<int> CoinPayments() override;
  std::vector<int> CoinCharges() override;

 private:
  Engine& engine_;
  Ref<GameplayController> solving_;
  int solvingLevel_ = -1;
};

}  // namespace zv
