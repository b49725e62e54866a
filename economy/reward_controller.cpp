/*
 * Decides when the challenge reward is due, brings up its panel and pays the coins in timed parts.
 * CheckForRewards sets `challengeReward` as a latch, and RewardPanel::NextLevel clears it when the
 * player moves on. A second, separate path asks for a rewarded interstitial and then shows its
 * popup.
 */
#include "economy/reward_controller.hpp"

#include "ads/ad_manager.hpp"
#include "economy/scene_panels.hpp"
#include "economy/wallet.hpp"
#include "engine/core/singleton.hpp"
#include "services/analytics_controller.hpp"
#include "shell/save/profile_manager.hpp"

namespace zv {

Ref<RewardController> RewardController::instance;

void RewardController::Describe(FieldSet& f) {
  f.field("challengeRewardPanel", &RewardController::challengeRewardPanel)
      .field("rewardedInterstitialPrefab", &RewardController::rewardedInterstitialPrefab)
      .op("ShowChallengeRewardPanel", &RewardController::ShowChallengeRewardPanel)
      .op("ShowRewardedInterstitialPopup", &RewardController::ShowRewardedInterstitialPopup);
}

void RewardController::Awake() {
  ClaimPersistentInstance(instance, this);
}

void RewardController::CheckForRewards(int level) {
  const ProfileManager* profile = ProfileManager::Instance.get();
  // The two counts have to be equal: with levelsForReward at 5, a count of 4 brings no reward.
  if (!profile || profile->rewardLevelsCompleted != profile->levelsForReward || challengeReward) {
    return;
  }
  challengeReward = true;
  ShowChallengeRewardPanel();
  if (AnalyticsController* analytics = AnalyticsController::instance.get()) {
    analytics->AnalyticsChallengeCompleted(level);
  }
}

void RewardController::ShowChallengeRewardPanel() {
  challengeRewardPanel_ = PlaceOnSceneCanvas(engine(), challengeRewardPanel, {0, 780, 0});
  // Started on this controller and not on the panel, so the payment does not depend on the panel
  // staying alive.
  StartCoroutine(PayInParts(kChallengeCoins));
}

bool RewardController::ChallengeRewardPanelUp() const {
  const GameObject* panel = challengeRewardPanel_.get();
  return panel && panel->activeInHierarchy();
}

// Real-time waits: the coins land even while the game's time is stopped.
Routine RewardController::PayInParts(int coins) {
  float paidAt = 0;
  for (const float at : kPaymentTimes) {
    // The table holds times since the start, so each wait is the difference from the previous one:
    // 1.1 seconds, then 0.2, 0.1, 0.1 and 0.1.
    co_await WaitForSecondsRealtime{at - paidAt};
    paidAt = at;
    // 100 coins in 5 parts make 20 each. The division drops a remainder, so a total that is not a
    // multiple of kPayments would pay out less.
    Wallet::Add(engine(), coins / kPayments);
  }
}

GameObject* RewardController::InstantiatePrefabs(const TemplateRef& prefab) {
  return PlaceOnSceneCanvas(engine(), prefab, {0, 0, 0});
}

void RewardController::ShowRewardedInterstitialPopup() {
  StartCoroutine(RewardedInterstitialPopup());
}

// Inside this class the name means this coroutine, not the component class that is also called
// RewardedInterstitialPopup.
Routine RewardController::RewardedInterstitialPopup() {
  if (AdManager* ads = AdManager::Instance.get()) ads->RequestRewardedInterstitial();
  // Gives the ad requested above a second to load before the popup appears.
  co_await WaitForSeconds{kRewardedInterstitialLoadTime};
  if (GameObject* popup = rewardedInterstitialInstantiated.get()) {
    popup->SetActive(true);
  } else {
    rewardedInterstitialInstantiated = InstantiatePrefabs(rewardedInterstitialPrefab);
  }
}

}  // namespace zv
