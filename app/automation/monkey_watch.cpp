/*
 * Judges a random walk by comparing the saved state after a step with the one before it. The
 * constructor works out once which balance changes are possible, and Check looks the latest change
 * up in that set. Begin has to come before the first Check, since it supplies the state that the
 * first comparison starts from.
 */
#include "app/automation/monkey_watch.hpp"

#include <algorithm>

namespace zv {
namespace {

// One step of the walk lasts at most a few seconds: time for a handful of
// payments (the challenge reward lands in parts) and a purchase or two.
constexpr int kMovesPerStep = 8;

}  // namespace

MonkeyWatch::MonkeyWatch(std::vector<std::string> scenes, const std::vector<int>& payments,
                         const std::vector<int>& charges)
    : scenes_(std::move(scenes)) {
  std::vector<int> moves = payments;
  for (int c : charges) moves.push_back(-c);
  std::set<int> sums{0};
  for (int step = 0; step < kMovesPerStep; ++step) {
    // Starting from a copy keeps the shorter runs, so the set covers zero to eight moves. With a
    // payment of 10 and a charge of 30, round one gives -30, 0 and 10.
    std::set<int> next = sums;
    for (int s : sums) {
      for (int m : moves) next.insert(s + m);
    }
    sums = std::move(next);
  }
  explainable_ = std::move(sums);
}

void MonkeyWatch::Begin(const GameHooks::SavedState& state) {
  last_ = state;
}

bool MonkeyWatch::Explained(int change) const {
  return explainable_.count(change) > 0;
}

std::string MonkeyWatch::Check(const GameHooks::SavedState& state, const std::string& scene) {
  scenesReached_.insert(scene);
  if (state.door > 0) doorsReached_.insert(state.door);
  std::string why;
  if (std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) {
    why = "the game is on \"" + scene + "\", which is none of its scenes";
  } else if (state.maxLevel < last_.maxLevel) {
    why = "\"maxLevel\" fell from " + std::to_string(last_.maxLevel) + " to " +
          std::to_string(state.maxLevel);
  } else if (state.coins < 0) {
    why = "\"coins\" is " + std::to_string(state.coins);
  } else if (!Explained(state.coins - last_.coins)) {
    why = "\"coins\" went from " + std::to_string(last_.coins) + " to " +
          std::to_string(state.coins) + ", which no payment or price explains";
  } else if (!state.orderFault.empty()) {
    why = state.orderFault;
  }
  last_ = state;
  return why;
}

}  // namespace zv
