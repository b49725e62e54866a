#include "economy/wallet.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ads/ad_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {
namespace {

// The stored balance may be anything a damaged or edited store holds, so every
// change is worked out wide and brought back between none and the int limit.
int Balance(std::int64_t coins) {
  return static_cast<int>(std::clamp<std::int64_t>(coins, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void Wallet::EnsureInitialized(PrefsStore& prefs) {
  if (prefs.HasKey(keys::kInitialized)) return;
  prefs.SetInt(keys::kCoins, kStartingCoins);
  prefs.SetInt(keys::kInitialized, kInitializedMark);
}

int Wallet::Coins(Engine& engine) {
  return Balance(engine.services().prefs().GetInt(keys::kCoins, kStartingCoins));
}

void Wallet::Add(Engine& engine, int coins) {
  engine.services().prefs().SetInt(keys::kCoins, Balance(std::int64_t{Coins(engine)} + coins));
}

void Wallet::Remove(Engine& engine, int coins) {
  const int left = Balance(std::int64_t{Coins(engine)} - coins);
  engine.services().prefs().SetInt(keys::kCoins, left);
  if (left < kLowBalance) {
    if (AdManager* ads = AdManager::Instance.get()) ads->RequestRewarded();
  }
}

}  // namespace zv
