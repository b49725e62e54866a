/*
 * Each physics step takes its fixed length off the countdown and rewrites the label; the first
 * step that finds the countdown used up asks for the ad and switches the popup off.
 */
#include "economy/rewarded_interstitial_popup.hpp"

#include "ads/ad_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/time/clock.hpp"
#include "shell/localization/localization_extension.hpp"

namespace zv {

void RewardedInterstitialPopup::Describe(FieldSet& f) {
  f.field("timerText", &RewardedInterstitialPopup::timerText)
      .op("ClosePopUp", &RewardedInterstitialPopup::ClosePopUp);
}

void RewardedInterstitialPopup::Awake() {
  ShowSeconds(static_cast<int>(timer));
}

void RewardedInterstitialPopup::FixedUpdate() {
  if (timer > 0) {
    timer -= engine().clock().fixedDeltaTime();
    // The cast cuts toward zero: 5.98 shows as 5, and a last step that ends a little below 0 still
    // shows 0.
    ShowSeconds(static_cast<int>(timer));
    return;
  }
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowRewardedInterstitial();
  gameObject().SetActive(false);
}

void RewardedInterstitialPopup::ShowSeconds(int seconds) {
  SetLocalizedTextForTag(timerText.get(), "video_starting",
                         {{"{seconds}", std::to_string(seconds)}});
}

}  // namespace zv
