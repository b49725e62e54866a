// TODO(ads): forward every operation to BaseAdManager.
#include "ads/ad_manager.hpp"

namespace zv {

Ref<AdManager> AdManager::Instance;

void AdManager::Describe(FieldSet&) {}
void AdManager::ShowBanner() {}
void AdManager::HideBanner() {}
bool AdManager::isInterstitialAvailable() {
  return false;
}
void AdManager::RequestInterstitial() {}
void AdManager::ShowInterstitial() {}
void AdManager::RequestInterstitialVideo() {}
void AdManager::ShowInterstitialVideo() {}
bool AdManager::isRewardedAvailable() {
  return false;
}
void AdManager::RequestRewarded() {}
void AdManager::ShowRewarded() {}
void AdManager::ShowRewardedUnlockLevel(int episodeNumber) {
  episodeToUnlock = episodeNumber;
}
void AdManager::ShowRewarded10xClaimAd() {}
void AdManager::RequestRewardedInterstitial() {}
void AdManager::ShowRewardedInterstitial() {}
void AdManager::OnRewardedFinished(bool) {}
bool AdManager::IsInterstitialReadyToShow() {
  return false;
}
int AdManager::AD_SHOW_LEVEL() {
  return 2;
}
void AdManager::RequestLevelUpNativeAd() {}
void AdManager::RequestHintNativeAd() {}
void AdManager::RequestAnswerNativeAd() {}

}  // namespace zv
