#include "economy/wallet.hpp"

#include "ads/ad_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void Wallet::EnsureInitialized(PrefsStore& prefs) {
  if (prefs.HasKey(keys::kInitialized)) return;
  prefs.SetInt(keys::kCoins, kStartingCoins);
  prefs.SetInt(keys::kInitialized, kInitializedMark);
}

int Wallet::Coins(Engine& engine) {
  return engine.services().prefs().GetInt(keys::kCoins, kStartingCoins);
}

void Wallet::Add(Engine& engine, int coins) {
  engine.services().prefs().SetInt(keys::kCoins, Coins(engine) + coins);
}

void Wallet::Remove(Engine& engine, int coins) {
  const int left = Coins(engine) - coins;
  engine.services().prefs().SetInt(keys::kCoins, left);
  if (left < kLowBalance) {
    if (AdManager* ads = AdManager::Instance.get()) ads->RequestRewarded();
  }
}

}  // namespace zv
