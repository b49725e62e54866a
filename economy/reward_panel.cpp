/*
 * Plays the coin animation of the challenge reward and holds the player on the panel until the
 * last payment is due. The coins here are for show; RewardController adds the real ones to the
 * wallet on its own timer.
 */
#include "economy/reward_panel.hpp"

#include "economy/reward_controller.hpp"
#include "economy/scene_panels.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

namespace {

// Real-time waits: the coins fly even while the game's time is stopped.
constexpr float kFirstCoin = 0.3f;
constexpr float kCoinGap = 0.1f;
// Independent of the number of payments: four coins fly while five parts are paid.
constexpr int kFlyingCoins = 4;

}  // namespace

void RewardPanel::Describe(FieldSet& f) {
  f.field("coinPrefab", &RewardPanel::coinPrefab)
      .field("nextButton", &RewardPanel::nextButton)
      .op("NextLevel", &RewardPanel::NextLevel);
}

void RewardPanel::Start() {
  StartCoroutine(CoinSequence());
  BringCoinBarToFront();
}

Routine RewardPanel::CoinSequence() {
  if (nextButton) nextButton->interactable = false;
  float at = kFirstCoin;
  co_await WaitForSecondsRealtime{at};
  for (int i = 0; i < kFlyingCoins; ++i) {
    FlyCoin();
    // One sound serves the whole flight, played with the first coin.
    if (i == 0) {
      if (MusicController* m = MusicController::instance.get()) m->PlaySoundCoin();
    }
    if (i + 1 < kFlyingCoins) {
      co_await WaitForSecondsRealtime{kCoinGap};
      at += kCoinGap;
    }
  }
  // The coins start at 0.3, 0.4, 0.5 and 0.6 seconds, so `at` ends near 0.6 and the wait to the
  // last payment at 1.6 is about 1 second. Changing the coin times must keep `at` below that
  // payment time.
  constexpr float lastPayment = RewardController::kPaymentTimes[RewardController::kPayments - 1];
  co_await WaitForSecondsRealtime{lastPayment - at};
  if (nextButton) nextButton->interactable = true;
}

void RewardPanel::FlyCoin() {
  PlaceOnSceneCanvas(engine(), coinPrefab, {0, 0, 0});
}

void RewardPanel::NextLevel() {
  if (MusicController* m = MusicController::instance.get()) m->PlaySoundButtonClick();
  // The controller outlives this panel, and CheckForRewards gives no further reward while this
  // flag is set.
  if (RewardController* rewards = RewardController::instance.get())
    rewards->challengeReward = false;
  if (GameplayController* c = GameplayController::instance.get()) c->OpenNextLevel();
}

}  // namespace zv
