/*
 * Forwards the game's ad requests to BaseAdManager and carries the result of a rewarded ad back to
 * the game. Each call looks the base manager up afresh; while there is none, a show or request
 * does nothing and an availability query answers false. The way back is OnRewardedFinished, which
 * BaseAdManager::PayReward calls once the coins have been added.
 */
#include "ads/ad_manager.hpp"

#include "ads/base_ad_manager.hpp"
#include "economy/level_up_panel.hpp"
#include "engine/core/singleton.hpp"

namespace zv {

Ref<AdManager> AdManager::Instance;

namespace {

BaseAdManager* Base() {
  return BaseAdManager::Instance.get();
}

}  // namespace

void AdManager::Describe(FieldSet& f) {
  f.op("ShowBanner", &AdManager::ShowBanner)
      .op("HideBanner", &AdManager::HideBanner)
      .op("RequestInterstitial", &AdManager::RequestInterstitial)
      .op("ShowInterstitial", &AdManager::ShowInterstitial)
      .op("RequestInterstitialVideo", &AdManager::RequestInterstitialVideo)
      .op("ShowInterstitialVideo", &AdManager::ShowInterstitialVideo)
      .op("RequestRewarded", &AdManager::RequestRewarded)
      .op("ShowRewarded", &AdManager::ShowRewarded)
      .op("ShowRewardedUnlockLevel", &AdManager::ShowRewardedUnlockLevel)
      .op("ShowRewarded10xClaimAd", &AdManager::ShowRewarded10xClaimAd)
      .op("RequestRewardedInterstitial", &AdManager::RequestRewardedInterstitial)
      .op("ShowRewardedInterstitial", &AdManager::ShowRewardedInterstitial)
      .op("RequestLevelUpNativeAd", &AdManager::RequestLevelUpNativeAd);
}

void AdManager::Awake() {
  ClaimPersistentInstance(Instance, this);
}

void AdManager::ShowBanner() {
  if (BaseAdManager* b = Base()) b->ShowBanner();
}

void AdManager::HideBanner() {
  if (BaseAdManager* b = Base()) b->HideBanner();
}

bool AdManager::isInterstitialVideoAvailable() {
  BaseAdManager* b = Base();
  return b && b->isInterstitialVideoAvailable();
}

bool AdManager::isInterstitialAvailable() {
  BaseAdManager* b = Base();
  return b && b->isInterstitialAvailable();
}

void AdManager::RequestInterstitial() {
  if (BaseAdManager* b = Base()) b->RequestInterstitial();
}

void AdManager::ShowInterstitial() {
  if (BaseAdManager* b = Base()) b->ShowInterstitial();
}

void AdManager::RequestInterstitialVideo() {
  if (BaseAdManager* b = Base()) b->RequestInterstitialVideo();
}

void AdManager::ShowInterstitialVideo() {
  if (BaseAdManager* b = Base()) b->ShowInterstitialVideo();
}

bool AdManager::isRewardedAvailable() {
  BaseAdManager* b = Base();
  return b && b->isRewardedAvailable();
}

void AdManager::RequestRewarded() {
  if (BaseAdManager* b = Base()) b->RequestRewarded();
}

void AdManager::ShowRewarded() {
  if (BaseAdManager* b = Base()) b->ShowRewarded();
}

// The episode number is only kept in episodeToUnlock, set before the ad is asked for.
// BaseAdManager is not told of it and treats the ad as an ordinary rewarded one.
void AdManager::ShowRewardedUnlockLevel(int episodeNumber) {
  episodeToUnlock = episodeNumber;
  ShowRewarded();
}

void AdManager::ShowRewarded10xClaimAd() {
  if (BaseAdManager* b = Base()) b->ShowRewarded10xClaimAd();
}

void AdManager::RequestRewardedInterstitial() {
  if (BaseAdManager* b = Base()) b->RequestRewardedInterstitial();
}

void AdManager::ShowRewardedInterstitial() {
  if (BaseAdManager* b = Base()) b->ShowRewardedInterstitial();
}

void AdManager::OnRewardedFinished(bool isCompleted) {
  // With no listener registered, the level-up panel is not moved on either.
  if (OnRewardedFinishedEvent.empty()) return;
  // The loop runs over a copy, because a listener may add or remove entries while it is being
  // called, which would invalidate iterators into the shared vector. A listener removed during the
  // loop is still called this time.
  for (const auto& listener : std::vector(OnRewardedFinishedEvent)) listener(isCompleted);
  if (LevelUpPanel* panel = LevelUpPanel::instance.get()) panel->CoinAnimationLoadNext();
}

bool AdManager::IsInterstitialReadyToShow() {
  BaseAdManager* b = Base();
  return b && b->IsInterstitialReadyToShow();
}

// Without a base manager the answer is 2, the same as the default of BaseAdManager::AD_SHOW_LEVEL.
int AdManager::AD_SHOW_LEVEL() {
  BaseAdManager* b = Base();
  return b ? b->AD_SHOW_LEVEL : 2;
}

void AdManager::RequestLevelUpNativeAd() {
  if (BaseAdManager* b = Base()) b->RequestLevelUpNativeAd();
}

void AdManager::RequestHintNativeAd() {
  if (BaseAdManager* b = Base()) b->RequestHintNativeAd();
}

void AdManager::RequestAnswerNativeAd() {
  if (BaseAdManager* b = Base()) b->RequestAnswerNativeAd();
}

}  // namespace zv
