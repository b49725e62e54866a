#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/automation/game_hooks.hpp"

namespace zv {

// What must hold after every step of a random walk through the game: progress
// never falls, the balance never goes below zero and moves only by what the
// game pays or charges, the level order stays sound, and the game stays on one
// of its own scenes.
class MonkeyWatch {
 public:
  MonkeyWatch(std::vector<std::string> scenes, const std::vector<int>& payments,
              const std::vector<int>& charges);

  void Begin(const GameHooks::SavedState& state);
  // Empty when everything holds; else why not.
  std::string Check(const GameHooks::SavedState& state, const std::string& scene);

  const std::set<std::string>& scenesReached() const { return scenesReached_; }
  const std::set<int>& doorsReached() const { return doorsReached_; }

 private:
  bool Explained(int change) const;

  std::vector<std::string> scenes_;
  std::set<int> explainable_;  // balance changes some few payments and charges add up to
  GameHooks::SavedState last_;
  std::set<std::string> scenesReached_;
  std::set<int> doorsReached_;
};

}  // namespace zv
