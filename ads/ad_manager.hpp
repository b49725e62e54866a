#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The facade through which the game asks for ads. It lives in the first scene
// for the whole run; callers reach it through `Instance`, which is empty in
// runs that never loaded that scene (the game then plays on without ads).
class AdManager : public Component {
 public:
  static Ref<AdManager> Instance;
  // Raised with true after a rewarded ad's coins have been paid.
  static inline std::vector<std::function<void(bool)>> OnRewardedFinishedEvent;

  static void Describe(FieldSet& f);
  void Awake() override;

  void ShowBanner();
  void HideBanner();
  bool isInterstitialAvailable();
  bool isInterstitialVideoAvailable();
  void RequestInterstitial();
  void ShowInterstitial();
  void RequestInterstitialVideo();
  void ShowInterstitialVideo();
  bool isRewardedAvailable();
  void RequestRewarded();
  void ShowRewarded();
  void ShowRewardedUnlockLevel(int episodeNumber);
  void ShowRewarded10xClaimAd();
  void RequestRewardedInterstitial();
  void ShowRewardedInterstitial();
  void OnRewardedFinished(bool isCompleted);

  // The ad manager's pacing members and native slots, passed through so that
  // callers need one include.
  bool IsInterstitialReadyToShow();
  int AD_SHOW_LEVEL();
  void RequestLevelUpNativeAd();
  void RequestHintNativeAd();
  void RequestAnswerNativeAd();

  int episodeToUnlock = 0;
};

}  // namespace zv
