#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/ad_types.hpp"

namespace zv::ads {

class TestAdNetwork;

// A full-screen ad of one unit: made, loaded once, shown once. Its events are
// plain callbacks, raised on the game's main loop.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(TestAdNetwork& network, std::string unitId);
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  std::function<void()> OnAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void(const AdError&)> OnAdFailedToShow;
  std::function<void()> OnAdClosed;

  const std::string& unitId() const { return unitId_; }
  void LoadAd(const AdRequest& request);
  // Loaded and not yet shown.
  bool IsLoaded() const { return state_ == State::kLoaded; }
  void Show();

 protected:
  struct Look {
    const char* format;
    const char* picture;
    const char* note;
    float seconds;
  };
  virtual Look look() const = 0;
  // The ad ran to its end (a rewarded ad has then earned its reward).
  virtual void Finished() {}
  // Loads, holding `keep` (the ad itself, or nothing) until the load answers.
  void StartLoad(std::shared_ptr<FullScreenAd> keep);

 private:
  enum class State { kNew, kLoading, kLoaded, kShown, kFailed };
  TestAdNetwork& network_;
  std::string unitId_;
  State state_ = State::kNew;
};

class InterstitialAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;

 protected:
  Look look() const override {
    return {"Interstitial", "test_ad_interstitial", "This is a test ad.", 5};
  }
};

class RewardedAd : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  std::function<void(const Reward&)> OnUserEarnedReward;

 protected:
  Look look() const override {
    return {"Rewarded", "test_ad_rewarded", "Watch to the end for your reward.", 10};
  }
  void Finished() override {
    if (OnUserEarnedReward) OnUserEarnedReward(Reward{});
  }
};

// Loaded through `Load`, which hands over the ad only when it came; the reward
// goes to the callback given to Show.
class RewardedInterstitialAd : public FullScreenAd {
 public:
  using Loaded = std::function<void(std::shared_ptr<RewardedInterstitialAd>, const AdError*)>;
  static void Load(TestAdNetwork& network, const std::string& unitId, const AdRequest& request,
                   Loaded done);

  using FullScreenAd::FullScreenAd;
  std::function<void(const AdError&)> OnAdFailedToPresentFullScreenContent;
  std::function<void()> OnAdDidPresentFullScreenContent;
  std::function<void()> OnAdDidDismissFullScreenContent;
  std::function<void()> OnPaidEvent;

  void Show(std::function<void(const Reward&)> onReward);

 protected:
  Look look() const override {
    return {"Rewarded interstitial", "test_ad_rewarded", "Watch to the end for your reward.", 10};
  }
  void Finished() override {
    if (onReward_) onReward_(Reward{});
  }

 private:
  std::function<void(const Reward&)> onReward_;
};

}  // namespace zv::ads
