#pragma once

#include <string>
#include <vector>

namespace zv {

// What the automation script needs to know about the game on screen that the
// engine cannot know: how to open its keypad, where the digit keys are, and how
// to play the door on screen. The game installs one (Services::SetGameHooks).
class GameHooks {
 public:
  virtual ~GameHooks() = default;
  // Path of the control that types `digit`, once the keypad is open; empty when
  // no keypad is on screen.
  virtual std::string KeypadKeyPath(int digit) = 0;
  // Path of the control that opens the keypad, when it is closed.
  virtual std::string KeypadOpenerPath() = 0;
  // Path of the control that closes the keypad, while it is open; else empty.
  virtual std::string KeypadCloserPath() = 0;
  // The lines of the walkthrough of the door on screen, and its code; false when
  // no door is on screen. Lines are automation commands.
  virtual bool DoorWalkthrough(std::string& script, std::string& code) = 0;
  // Paths of controls that dismiss what stands between one door and the next
  // (panels, prompts, ads), in the order they should be tried.
  virtual std::vector<std::string> DismissPaths() = 0;
  // True once the door that was on screen when `solve` began has opened.
  virtual bool DoorOpened() = 0;
  // True once the next door is on screen and waiting for the player (or the
  // game has left the level screens).
  virtual bool ReadyForNextDoor() = 0;

  // What the game keeps that must never go wrong, read afresh from where it is
  // kept, so that a random walk through the game can check it after every step.
  struct SavedState {
    int maxLevel = 0;
    int coins = 0;
    std::string orderFault;  // why the stored level order is unsound; empty when it is sound
    int door = 0;            // the door on screen, counted from 1; 0 when none is
  };
  virtual SavedState ReadSavedState() = 0;
  // Every amount the game pays out, and every price it charges, in coins.
  virtual std::vector<int> CoinPayments() = 0;
  virtual std::vector<int> CoinCharges() = 0;
};

}  // namespace zv
