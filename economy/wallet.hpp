#pragma once

namespace zv {

class Engine;
class PrefsStore;

// The player's coin balance. There is one number and it lives in the
// preferences store under "coins", written on every change: a payment made on
// a menu screen, where no coin bar is live, and a gift written straight into
// the store both survive the next level screen and a restart, because nothing
// keeps an older copy that could overwrite them.
class Wallet {
 public:
  static constexpr int kStartingCoins = 400;
  static constexpr int kInitializedMark = 123;
  static constexpr int kHintPrice = 50;
  static constexpr int kAnswerPrice = 100;
  // Spending that leaves fewer coins than this asks for a rewarded ad, so that
  // one is ready when the player looks for more coins.
  static constexpr int kLowBalance = 100;

  // The first-run step: 400 coins and the "Initialized" marker, once per install.
  static void EnsureInitialized(PrefsStore& prefs);

  // The balance never goes below 0 nor past the int limit, whatever the store
  // held or the amount asked for.
  static int Coins(Engine& engine);
  static void Add(Engine& engine, int coins);
  // Never refuses: callers compare the balance with the price first.
  static void Remove(Engine& engine, int coins);
};

}  // namespace zv
