#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

// Hints and answers bought since the app started, one flag per player-facing
// level. They are not saved: they tell the panels of this run what was bought
// in it, while the store remembers every purchase for good.
struct RunPurchases {
  std::vector<bool> hintOpen, answerOpen;

  bool hint(int level) const { return Get(hintOpen, level); }
  bool answer(int level) const { return Get(answerOpen, level); }
  void SetHint(int level) { Set(hintOpen, level); }
  void SetAnswer(int level) { Set(answerOpen, level); }

 private:
  static bool Get(const std::vector<bool>& flags, int level) {
    return level >= 0 && static_cast<std::size_t>(level) < flags.size() &&
           flags[static_cast<std::size_t>(level)];
  }
  static void Set(std::vector<bool>& flags, int level) {
    if (level >= 0 && static_cast<std::size_t>(level) < flags.size())
      flags[static_cast<std::size_t>(level)] = true;
  }
};

// The flags `Owner` keeps for this run of the app, made on first use with one
// entry per level ("MaxLevelsSet"). Each owner has a set of its own.
template <class Owner>
RunPurchases& PurchasesOfThisRun(Engine& engine) {
  struct OfOwner : RunPurchases {};
  Services& services = engine.services();
  if (OfOwner* made = services.Find<OfOwner>()) return *made;
  const int levels = services.prefs().GetInt(keys::kMaxLevelsSet, keys::kLevelCount);
  auto flags = std::make_shared<OfOwner>();
  flags->hintOpen.assign(static_cast<std::size_t>(std::max(levels, 0)), false);
  flags->answerOpen.assign(flags->hintOpen.size(), false);
  return services.Provide(std::move(flags));
}

}  // namespace zv
