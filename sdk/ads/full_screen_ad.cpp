/*
 * Takes a full-screen ad from load to close. A load goes to the network, whose answer sets the
 * state; Show then gives the overlay the ad's look and two callbacks, which come back when the
 * countdown ends and when the screen is closed. The ad has to be owned by a shared_ptr, because
 * both the network and the overlay follow it through weak_from_this.
 */
#include "sdk/ads/full_screen_ad.hpp"

#include "sdk/ads/test_ad_network.hpp"

namespace zv::ads {

FullScreenAd::FullScreenAd(TestAdNetwork& network, std::string unitId)
    : network_(network), unitId_(std::move(unitId)) {}

void FullScreenAd::LoadAd(const AdRequest&) {
  // Nothing here keeps the ad alive, so if the caller lets go of it before the answer, the load is
  // dropped without an event.
  StartLoad(nullptr);
}

void FullScreenAd::StartLoad(std::shared_ptr<FullScreenAd> keep) {
  // A second call, or a retry after a failure, does nothing and raises no event; another try takes
  // a new ad.
  if (state_ != State::kNew) return;
  state_ = State::kLoading;
  // The bare `this` holds because the network checks the owner before it answers. With `keep` set,
  // the waiting answer itself owns the ad.
  network_.Load(unitId_, weak_from_this(), [this, keep](const std::optional<AdError>& error) {
    state_ = error ? State::kFailed : State::kLoaded;
    if (error && OnAdFailedToLoad) OnAdFailedToLoad(*error);
    if (!error && OnAdLoaded) OnAdLoaded();
  });
}

void FullScreenAd::Show() {
  auto fail = [this](const char* why) {
    if (OnAdFailedToShow) OnAdFailedToShow(AdError{why});
  };
  if (state_ != State::kLoaded) return fail("The ad is not ready to be shown.");
  const Look l = look();
  // Held weakly, so an ad released while on screen still counts down and closes, but gives no
  // reward and no close event.
  const std::weak_ptr<FullScreenAd> self = weak_from_this();
  FullScreenOverlay::Show show{l.format,
                               l.picture,
                               l.note,
                               l.seconds,
                               [self] {
                                 if (auto ad = self.lock()) ad->Finished();
                               },
                               [self] {
                                 auto ad = self.lock();
                                 if (ad && ad->OnAdClosed) ad->OnAdClosed();
                               }};
  FullScreenOverlay& overlay = network_.overlay();
  // Asked before Present, whose single false could not tell the two refusals apart.
  if (overlay.showing()) return fail("Another ad is showing.");
  if (!overlay.Present(std::move(show))) return fail("The app is not in the foreground.");
  // Set only once the overlay has accepted, so a refused ad stays loaded and can be shown later.
  state_ = State::kShown;
  if (OnAdOpening) OnAdOpening();
}

void RewardedInterstitialAd::Load(TestAdNetwork& network, const std::string& unitId,
                                  const AdRequest&, Loaded done) {
  auto ad = std::make_shared<RewardedInterstitialAd>(network, unitId);
  const std::weak_ptr<RewardedInterstitialAd> weak = ad;
  // The ad stores this callback, so a shared_ptr captured here would be a cycle that keeps the ad
  // alive.
  ad->OnAdLoaded = [weak, done] {
    if (auto loaded = weak.lock()) done(loaded, nullptr);
  };
  ad->OnAdFailedToLoad = [done](const AdError& error) { done(nullptr, &error); };
  // Until its load answers the ad belongs to the load; then to whoever `done` gives it.
  ad->StartLoad(ad);
}

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onReward) {
  // The handlers must be in place before the base Show, which raises opening or failure before it
  // returns. They replace whatever the base events held.
  onReward_ = std::move(onReward);
  OnAdOpening = [this] {
    if (OnAdDidPresentFullScreenContent) OnAdDidPresentFullScreenContent();
    if (OnPaidEvent) OnPaidEvent();
  };
  OnAdFailedToShow = [this](const AdError& e) {
    if (OnAdFailedToPresentFullScreenContent) OnAdFailedToPresentFullScreenContent(e);
  };
  OnAdClosed = [this] {
    if (OnAdDidDismissFullScreenContent) OnAdDidDismissFullScreenContent();
  };
  FullScreenAd::Show();
}

}  // namespace zv::ads
