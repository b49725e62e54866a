#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "sdk/ads/ad_types.hpp"

namespace zv {

namespace ads {
class AdLoader;
class BannerView;
class InterstitialAd;
class NativeAd;
class RewardedAd;
class RewardedInterstitialAd;
class TestAdNetwork;
}  // namespace ads

// Owns the ad network's ads for the whole run: loads and shows them, hears their
// events and pays the rewards. The game asks for ads through AdManager.
class BaseAdManager : public Component {
 public:
  static Ref<BaseAdManager> Instance;
  // Real time (running on in the background) of the last interstitial, or of
  // the network's start-up before the first.
  static inline double lastAdsTime = 0;

  static constexpr float kInitializeDelay = 1.0f;
  static constexpr float kSlotDelay = 1.0f;
  static constexpr float kShowDelay = 0.1f;
  static constexpr float kPayDelay = 0.1f;
  static constexpr int kRewardCoins = 150;
  static constexpr int kClaimRewardCoins = 50;
  static constexpr int kRewardedInterstitialCoins = 150;

  // Settings: the unit ids, and the pacing of level-end interstitials.
  std::string appId = ads::test_ids::kApp;
  std::string idBanner = ads::test_ids::kBanner;
  std::string idInterstitial = ads::test_ids::kInterstitial;
  std::string idInterstitialVideo = ads::test_ids::kInterstitial;
  std::string idRewarded = ads::test_ids::kRewarded;
  std::string idRewardedInterstitial = ads::test_ids::kRewardedInterstitial;
  std::string idNativeLevelUp = ads::test_ids::kNative;
  std::string idNativeHint = ads::test_ids::kNative;
  std::string idNativeAnswer = ads::test_ids::kNative;
  float adInterval = 60;
  int AD_SHOW_LEVEL = 2;

  // The network's ads, and what they have told us.
  std::shared_ptr<ads::BannerView> bannerView;
  std::shared_ptr<ads::InterstitialAd> interstitial, interstitialVideo;
  std::shared_ptr<ads::RewardedAd> rewardBasedVideo;
  std::shared_ptr<ads::RewardedInterstitialAd> rewardedInterstitialAd;
  // The native ad that loaded last, until a panel takes it (and clears the flag).
  std::shared_ptr<ads::NativeAd> adNative;
  bool nativeLoaded = false;
  bool rewardedAdLoaded = false;
  bool rewardedRequested = false;
  bool EligibleReward = false;
  bool claimReward = false;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  bool IsInterstitialReadyToShow() const;

  void ShowBanner();
  void HideBanner();
  bool isInterstitialAvailable() const;
  bool isInterstitialVideoAvailable() const;
  void RequestInterstitial();
  void ShowInterstitial();
  void RequestInterstitialVideo();
  void ShowInterstitialVideo();
  bool isRewardedAvailable() const;
  void RequestRewarded();
  void ShowRewarded();
  void ShowRewarded10xClaimAd();
  void RequestRewardedInterstitial();
  void ShowRewardedInterstitial();
  void RequestLevelUpNativeAd();
  void RequestHintNativeAd();
  void RequestAnswerNativeAd();

 private:
  enum NativeSlot { kLevelUp, kHint, kAnswer };
  ads::TestAdNetwork& network() const;
  double Now() const;
  void Initialize();
  void SetUpBanner();
  void OnInterstitialClosed();
  void OnRewardedLoaded();
  // Shows the rewarded ad the player asked for before one had loaded, once one has.
  void ShowRequestedRewarded();
  void ShowRewardedAd(bool claim);
  void OnRewardedClosed();
  Routine PayReward();
  void RequestNativeAd(NativeSlot slot, const std::string& unitId);
  void CloseShopMenu();

  std::array<std::shared_ptr<ads::AdLoader>, 3> nativeLoaders_;
  std::shared_ptr<ads::RewardedInterstitialAd> shownRewardedInterstitial_;
  bool shownAdEarned_ = false;  // the rewarded ad on screen has earned its reward
};

}  // namespace zv
