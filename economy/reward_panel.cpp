#include "economy/reward_panel.hpp"

#include "economy/reward_controller.hpp"
#include "economy/scene_panels.hpp"
#include "economy/wallet.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

namespace {

// Real-time waits: the coins land even while the game's time is stopped.
constexpr float kFirstCoin = 0.3f;
constexpr float kCoinGap = 0.1f;
constexpr float kLanding = 0.5f;
// The waits after each payment but the last.
constexpr float kPaymentGaps[RewardPanel::kPayments - 1] = {0.2f, 0.1f, 0.1f, 0.1f};
constexpr int kFlyingCoins = 4;

}  // namespace

void RewardPanel::Describe(FieldSet& f) {
  f.field("coinPrefab", &RewardPanel::coinPrefab)
      .field("nextButton", &RewardPanel::nextButton)
      .op("NextLevel", &RewardPanel::NextLevel);
}

void RewardPanel::Start() {
  StartCoroutine(CoinSequence(kChallengeCoins));
  BringCoinBarToFront();
}

Routine RewardPanel::CoinSequence(int coins) {
  if (nextButton) nextButton->interactable = false;
  co_await WaitForSecondsRealtime{kFirstCoin};
  for (int i = 0; i < kFlyingCoins; ++i) {
    FlyCoin();
    if (i == 0) {
      if (MusicController* m = MusicController::instance.get()) m->PlaySoundCoin();
    }
    co_await WaitForSecondsRealtime{i + 1 < kFlyingCoins ? kCoinGap : kLanding};
  }
  for (int i = 0; i < kPayments; ++i) {
    Wallet::Add(engine(), coins / kPayments);
    if (i + 1 < kPayments) co_await WaitForSecondsRealtime{kPaymentGaps[i]};
  }
  if (nextButton) nextButton->interactable = true;
}

void RewardPanel::FlyCoin() {
  PlaceOnSceneCanvas(engine(), coinPrefab, {0, 0, 0});
}

void RewardPanel::NextLevel() {
  if (MusicController* m = MusicController::instance.get()) m->PlaySoundButtonClick();
  if (RewardController* rewards = RewardController::instance.get())
    rewards->challengeReward = false;
  if (GameplayController* c = GameplayController::instance.get()) c->OpenNextLevel();
}

}  // namespace zv
