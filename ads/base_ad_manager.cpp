/*
 * Loads ads through the network object, shows them on request and pays coins for those that earn a
 * reward. Awake claims the shared instance and Start schedules Initialize, which sets up the
 * banner and requests the first interstitial and rewarded ad. From then on the ads' callbacks
 * drive the flow: a closed interstitial requests its successor, while an earned reward only sets
 * flags, which OnApplicationPause(false) later turns into coins through PayReward. Native ads of
 * all three kinds arrive in one shared slot, adNative, where a panel collects them.
 */
#include "ads/base_ad_manager.hpp"

#include <spdlog/spdlog.h>

#include "ads/ad_manager.hpp"
#include "economy/level_up_panel.hpp"
#include "economy/top_panel_script.hpp"
#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "sdk/ads/banner_view.hpp"
#include "sdk/ads/full_screen_ad.hpp"
#include "sdk/ads/native_ad.hpp"
#include "sdk/ads/test_ad_network.hpp"
#include "services/analytics_controller.hpp"
#include "services/coin_shop_manager.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

Ref<BaseAdManager> BaseAdManager::Instance;

void BaseAdManager::Describe(FieldSet& f) {
  f.field("appId", &BaseAdManager::appId)
      .field("idBanner", &BaseAdManager::idBanner)
      .field("idInterstitial", &BaseAdManager::idInterstitial)
      .field("idInterstitialVideo", &BaseAdManager::idInterstitialVideo)
      .field("idRewarded", &BaseAdManager::idRewarded)
      .field("idRewardedInterstitial", &BaseAdManager::idRewardedInterstitial)
      .field("idNativeLevelUp", &BaseAdManager::idNativeLevelUp)
      .field("idNativeHint", &BaseAdManager::idNativeHint)
      .field("idNativeAnswer", &BaseAdManager::idNativeAnswer)
      .field("adInterval", &BaseAdManager::adInterval)
      .field("AD_SHOW_LEVEL", &BaseAdManager::AD_SHOW_LEVEL)
      .op("RequestLevelUpNativeAd", &BaseAdManager::RequestLevelUpNativeAd)
      .op("RequestHintNativeAd", &BaseAdManager::RequestHintNativeAd)
      .op("RequestAnswerNativeAd", &BaseAdManager::RequestAnswerNativeAd);
}

void BaseAdManager::Awake() {
  ClaimPersistentInstance(Instance, this);
}

void BaseAdManager::Start() {
  Invoke([this] { Initialize(); }, kInitializeDelay);
}

ads::TestAdNetwork& BaseAdManager::network() const {
  return ads::TestAdNetwork::Of(engine());
}

double BaseAdManager::Now() const {
  return engine().clock().realtimeSinceStartup();
}

void BaseAdManager::Initialize() {
  network().Initialize(nullptr);
  // The manager is passed as a parameter and not captured. Parameters are copied into the
  // coroutine's frame, while captures live in the lambda object, which is gone by the time the
  // coroutine resumes after NextFrame.
  StartCoroutine([](BaseAdManager* self) -> Routine {
    co_await NextFrame{};
    self->SetUpBanner();
  }(this));
  // Counted from Initialize, which itself runs 1 s after Start, so the first interstitial and
  // rewarded ad are requested about 2 s after Start.
  Invoke([this] { RequestInterstitial(); }, kSlotDelay);
  // Starting the clock here makes the first interstitial wait out adInterval as well.
  lastAdsTime = Now();
  Invoke([this] { RequestRewarded(); }, kSlotDelay);
}

bool BaseAdManager::IsInterstitialReadyToShow() const {
  // The bound is inclusive: with adInterval 60 and the last ad at 100 s, the answer turns true at
  // 160 s. ShowInterstitial does not check this itself, so pacing is up to its callers.
  return adInterval <= Now() - lastAdsTime;
}

// --- banner ---

void BaseAdManager::SetUpBanner() {
  const auto size = ads::AdSize::AnchoredAdaptivePortrait(1080);
  // The old view is destroyed explicitly before the new one takes its place.
  if (bannerView) bannerView->Destroy();
  bannerView =
      std::make_shared<ads::BannerView>(network(), idBanner, size, ads::AdPosition::kBottom);
  bannerView->OnBannerAdLoaded = [this] {
    spdlog::debug("banner loaded: {} x {}", bannerView->GetHeightInPixels(),
                  bannerView->GetWidthInPixels());
  };
  bannerView->OnBannerAdLoadFailed = [](const ads::AdError& e) {
    spdlog::info("HandleFailedToReceiveAd event received with message: {}", e.message);
  };
  bannerView->LoadAd({});
  // The banner loads hidden and appears only through ShowBanner. A ShowBanner call made before
  // this set-up finds no view and is dropped, not remembered.
  bannerView->Hide();
}

void BaseAdManager::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void BaseAdManager::HideBanner() {
  if (bannerView) bannerView->Hide();
}

// --- interstitials ---

bool BaseAdManager::isInterstitialAvailable() const {
  return interstitial && interstitial->IsLoaded();
}

bool BaseAdManager::isInterstitialVideoAvailable() const {
  return interstitialVideo && interstitialVideo->IsLoaded();
}

void BaseAdManager::RequestInterstitial() {
  interstitial = std::make_shared<ads::InterstitialAd>(network(), idInterstitial);
  // The handler is attached before LoadAd, so that no event can arrive without it. The other
  // requests below keep the same order.
  interstitial->OnAdClosed = [this] { OnInterstitialClosed(); };
  interstitial->LoadAd({});
}

void BaseAdManager::ShowInterstitial() {
  Invoke(
      [this] {
        // Checked when the delay has passed and not when the call is made, since the slot can
        // change in between. If nothing is loaded, lastAdsTime stays as it was and the pacing is
        // unaffected.
        if (!isInterstitialAvailable()) return;
        lastAdsTime = Now();
        // Stores 1 whatever the earlier value was; it does not add up the ads shown.
        engine().services().prefs().SetInt(keys::kAdCount, 1);
        interstitial->Show();
      },
      kShowDelay);
}

void BaseAdManager::OnInterstitialClosed() {
  RequestInterstitial();
  Invoke([this] { engine().services().prefs().SetInt(keys::kInterstitialShowCount, 1); },
         kShowDelay);
}

void BaseAdManager::RequestInterstitialVideo() {
  interstitialVideo = std::make_shared<ads::InterstitialAd>(network(), idInterstitialVideo);
  interstitialVideo->OnAdFailedToLoad = [](const ads::AdError& e) {
    spdlog::info("HandleFailedToReceiveAd event received with message: {}", e.message);
  };
  // Closing this ad quits the game, unlike the plain interstitial, whose closing requests another.
  interstitialVideo->OnAdClosed = [this] { engine().Quit(); };
  interstitialVideo->LoadAd({});
}

void BaseAdManager::ShowInterstitialVideo() {
  Invoke(
      [this] {
        // The video goes first and the plain interstitial stands in for it. Neither branch moves
        // lastAdsTime, so these ads do not count towards the pacing.
        if (interstitialVideo && interstitialVideo->IsLoaded()) {
          interstitialVideo->Show();
        } else if (isInterstitialAvailable()) {
          interstitial->Show();
        }
      },
      kShowDelay);
}

// --- rewarded ---

bool BaseAdManager::isRewardedAvailable() const {
  return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

void BaseAdManager::RequestRewarded() {
  rewardBasedVideo = std::make_shared<ads::RewardedAd>(network(), idRewarded);
  rewardedAdLoaded = false;
  rewardBasedVideo->OnAdLoaded = [this] { OnRewardedLoaded(); };
  // No coins are paid here: the callback only notes the reward, and the amount the network reports
  // is ignored. EligibleReward lasts until OnApplicationPause picks it up, while shownAdEarned_
  // speaks only for the current showing and is reset at the next.
  rewardBasedVideo->OnUserEarnedReward = [this](const ads::Reward&) {
    EligibleReward = true;
    rewardedAdLoaded = false;
    shownAdEarned_ = true;
  };
  rewardBasedVideo->OnAdClosed = [this] { OnRewardedClosed(); };
  rewardBasedVideo->LoadAd({});
}

void BaseAdManager::OnRewardedLoaded() {
  rewardedAdLoaded = true;
  // An ad that loads while the app is away (in the background, or under another
  // ad) waits for the player to come back: nobody would see it, and its reward
  // would be paid for an ad never watched.
  if (engine().paused()) return;
  ShowRequestedRewarded();
}

void BaseAdManager::ShowRequestedRewarded() {
  if (!rewardedRequested || !isRewardedAvailable()) return;
  // Both a finished load and a return to the app lead here, so the request is cleared before the
  // show to make one request give one ad.
  rewardedRequested = false;
  ShowRewardedAd(false);
}

void BaseAdManager::ShowRewarded() {
  ShowRewardedAd(false);
}

// `claim` selects the payout that PayReward makes later: false gives kRewardCoins (150), true
// gives kClaimRewardCoins (50). It is stored only when an ad is really shown.
void BaseAdManager::ShowRewardedAd(bool claim) {
  if (isRewardedAvailable()) {
    claimReward = claim;
    shownAdEarned_ = false;
    rewardBasedVideo->Show();
    return;
  }
  spdlog::info("rewarded_not_loaded at level {}", SelectLevel::selectedLevel);
  if (AnalyticsController* analytics = AnalyticsController::instance.get())
    analytics->AnalyticsRewardedNotLoaded(SelectLevel::selectedLevel);
  // A flag and not a count: asking three times before an ad has loaded still shows one ad.
  // ShowRequestedRewarded answers it with the ordinary reward.
  rewardedRequested = true;
}

// A claim is not held over until an ad loads. Availability is checked first, so
// ShowRewardedAd(true) does not record a request, and without an ad the level-up panel moves on at
// once.
void BaseAdManager::ShowRewarded10xClaimAd() {
  if (rewardedAdLoaded && isRewardedAvailable()) {
    ShowRewardedAd(true);
  } else if (LevelUpPanel* panel = LevelUpPanel::instance.get()) {
    panel->LoadNext();
  }
}

void BaseAdManager::OnRewardedClosed() {
  // A claim ad left before its reward does not lower a later ad's reward.
  if (!shownAdEarned_) claimReward = false;
  // The shop closes whether or not the reward was earned.
  CloseShopMenu();
}

// Only the return to the app matters. A reward earned under the ad is started first, then an ad
// that loaded while the app was away is shown if the player had asked for one.
void BaseAdManager::OnApplicationPause(bool paused) {
  if (paused) return;
  if (EligibleReward) {
    // Cleared before the wait, so that two quick returns pay once.
    EligibleReward = false;
    StartCoroutine(PayReward());
  }
  ShowRequestedRewarded();
}

Routine BaseAdManager::PayReward() {
  co_await WaitForSeconds{kPayDelay};
  Wallet::Add(engine(), claimReward ? kClaimRewardCoins : kRewardCoins);
  // Reset only after the amount has been read, so that the next ad pays 150 again unless it is
  // shown as a claim.
  claimReward = false;
  if (TopPanelScript* bar = TopPanelScript::instance.get()) {
    bar->CloseShopCoins();
  } else {
    CloseShopMenu();
  }
  PrefsStore& prefs = engine().services().prefs();
  // The addition saturates, so a counter already at the largest int stays there and does not
  // overflow.
  prefs.SetInt(keys::kRewardedWatched, SaturatingAdd(prefs.GetInt(keys::kRewardedWatched, 0), 1));
  // Told last, so that listeners find the coins and the watched count already updated.
  if (AdManager* facade = AdManager::Instance.get()) facade->OnRewardedFinished(true);
}

void BaseAdManager::CloseShopMenu() {
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->CloseShopMenuPanel();
}

// --- rewarded interstitial ---

void BaseAdManager::RequestRewardedInterstitial() {
  // The load can finish after this component is gone, so the callback holds a Ref and checks it,
  // where a bare `this` could dangle.
  const Ref<BaseAdManager> self = this;
  ads::RewardedInterstitialAd::Load(
      network(), idRewardedInterstitial, {},
      [self](std::shared_ptr<ads::RewardedInterstitialAd> ad, const ads::AdError* error) {
        BaseAdManager* manager = self.get();
        // On an error the slot keeps the ad it already held, if it had one.
        if (!manager || error) return;
        ad->OnAdFailedToPresentFullScreenContent = [](const ads::AdError&) {
          spdlog::info("Rewarded interstitial ad has failed to present.");
        };
        ad->OnAdDidPresentFullScreenContent = [] {
          spdlog::info("Rewarded interstitial ad has presented.");
        };
        ad->OnAdDidDismissFullScreenContent = [] {
          spdlog::info("Rewarded interstitial ad has dismissed presentation.");
        };
        ad->OnPaidEvent = [] {
          spdlog::info("Rewarded interstitial ad has received a paid event.");
        };
        manager->rewardedInterstitialAd = std::move(ad);
      });
}

void BaseAdManager::ShowRewardedInterstitial() {
  if (!rewardedInterstitialAd) return;
  // An ad is shown once: the slot lets go of it, so a second show cannot pay again.
  shownRewardedInterstitial_ = std::move(rewardedInterstitialAd);
  // Here the coins are added directly in the reward callback, without the pause and return that a
  // rewarded ad waits for, and AdManager's listeners are not told. The member keeps the ad alive
  // until the next show replaces it.
  shownRewardedInterstitial_->Show(
      [this](const ads::Reward&) { Wallet::Add(engine(), kRewardedInterstitialCoins); });
}

// --- native ---

void BaseAdManager::RequestLevelUpNativeAd() {
  RequestNativeAd(kLevelUp, idNativeLevelUp);
}

void BaseAdManager::RequestHintNativeAd() {
  RequestNativeAd(kHint, idNativeHint);
}

void BaseAdManager::RequestAnswerNativeAd() {
  RequestNativeAd(kAnswer, idNativeAnswer);
}

// Each slot has its own loader, and a new request replaces only that one. The results share
// adNative, so if a hint ad and then an answer ad load before a panel looks, only the answer ad is
// left.
void BaseAdManager::RequestNativeAd(NativeSlot slot, const std::string& unitId) {
  auto loader = std::make_shared<ads::AdLoader>(network(), unitId);
  loader->OnNativeAdLoaded = [this](std::shared_ptr<ads::NativeAd> ad) {
    adNative = std::move(ad);
    nativeLoaded = true;
  };
  loader->OnAdFailedToLoad = [](const ads::AdError& e) {
    spdlog::info("native ad failed to load: {}", e.message);
  };
  loader->LoadAd({});
  nativeLoaders_[slot] = std::move(loader);
}

}  // namespace zv
