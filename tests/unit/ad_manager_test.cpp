#include "ads/ad_manager.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "ads/base_ad_manager.hpp"
#include "economy/level_up_panel.hpp"
#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "sdk/ads/full_screen_ad.hpp"
#include "sdk/ads/test_ad_network.hpp"
#include "sdk/analytics/analytics_sdk.hpp"
#include "shell/save/pref_keys.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

// The ads of the real game on its real scenes, with the test ad network
// answering loads after a second of real time and full-screen ads taking the
// app to the background while they play.
namespace zv {
namespace {

class Ads : public ::testing::Test {
 protected:
  // The game from its first scene with the player at `maxLevel`; the ad
  // manager has initialised and its first rewarded ad has loaded (with fill).
  void Start(int maxLevel = 0, ads::Fill fill = ads::Fill::kFill) {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    ads::TestAdNetwork::Of(*engine_).SetFill(fill);
    if (maxLevel > 0) prefs().SetInt(keys::kMaxLevel, maxLevel);
    engine_->Boot();
    Run("wait 3.5");
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  PrefsStore& prefs() { return engine_->services().prefs(); }
  AdManager& facade() { return *AdManager::Instance; }
  BaseAdManager& manager() { return *BaseAdManager::Instance; }
  bool AdShowing() { return ads::TestAdNetwork::Of(*engine_).overlay().showing(); }
  int Coins() { return Wallet::Coins(*engine_); }
  Button* Dismiss() {
    GameObject* g = engine_->Find("**/Dismiss");
    return g ? g->GetComponent<Button>() : nullptr;
  }
  // Shows a rewarded ad and lets it run to its end, the app still in the background.
  void WatchRewarded() {
    ASSERT_TRUE(facade().isRewardedAvailable());
    facade().ShowRewarded();
    ASSERT_TRUE(AdShowing());
    Run("wait 10.1");
  }
  int Sent(const std::string& event, int level) {
    std::ifstream log(dir_.path() / analytics::AnalyticsSdk::kLogFile);
    int n = 0;
    for (std::string line; std::getline(log, line);) {
      const auto j = nlohmann::json::parse(line);
      n += j.value("event", "") == event && j["params"].value("level", -1) == level;
    }
    return n;
  }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(Ads, AFullScreenAdPausesTheGameUntilItsCountdownEndsAndItIsClosed) {
  Start();
  const double gameTime = engine_->clock().time();
  WatchRewarded();
  EXPECT_TRUE(engine_->paused());
  EXPECT_DOUBLE_EQ(engine_->clock().time(), gameTime);  // the game stood still
  ASSERT_NE(Dismiss(), nullptr);
  EXPECT_TRUE(Dismiss()->interactable);
  Run("tap **/Dismiss");
  EXPECT_FALSE(AdShowing());
  EXPECT_FALSE(engine_->paused());
  Run("expect-inactive **/Dismiss");
}

TEST_F(Ads, TheCloseButtonTakesNoTapDuringTheCountdown) {
  Start();
  facade().ShowRewarded();
  Run("wait 5");
  ASSERT_NE(Dismiss(), nullptr);
  EXPECT_FALSE(Dismiss()->interactable);
  std::ostringstream out;
  EXPECT_EQ(test::RunScript(*engine_, "tap **/Dismiss", out), 1);
  EXPECT_TRUE(AdShowing());
}

TEST_F(Ads, ARewardedAdWatchedToTheEndPays150OnceOnTheReturn) {
  Start();
  const int before = Coins();
  WatchRewarded();
  EXPECT_EQ(Coins(), before);  // earned in the background, not paid yet
  Run("tap **/Dismiss\nwait 0.05");
  EXPECT_EQ(Coins(), before);  // paid 0.1 s after the return
  Run("wait 0.1");
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_EQ(prefs().GetInt(keys::kRewardedWatched, 0), 1);
  Run("background\nforeground\nwait 0.5");
  EXPECT_EQ(Coins(), before + 150);
}

TEST_F(Ads, ARewardOnCountsAtTheIntLimitLeavesThemThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  Start();
  prefs().SetInt(keys::kCoins, kMax - 100);
  prefs().SetInt(keys::kRewardedWatched, kMax);
  WatchRewarded();
  Run("tap **/Dismiss\nwait 0.2");
  EXPECT_EQ(Coins(), kMax);
  EXPECT_EQ(prefs().GetInt(keys::kRewardedWatched, 0), kMax);
}

TEST_F(Ads, TwoQuickReturnsPayOnce) {
  Start();
  const int before = Coins();
  WatchRewarded();
  Run("foreground\nbackground\nforeground\nwait 0.3\ntap **/Dismiss\nwait 0.3");
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_EQ(prefs().GetInt(keys::kRewardedWatched, 0), 1);
}

// A network may report the reward of an ad late, once the app is back in front.
TEST_F(Ads, ARewardEarnedWithTheAppInFrontIsPaidAtTheNextReturn) {
  Start();
  const int before = Coins();
  manager().rewardBasedVideo->OnUserEarnedReward(ads::Reward{});
  Run("wait 0.5");
  EXPECT_EQ(Coins(), before);
  Run("background\nforeground\nwait 0.2");
  EXPECT_EQ(Coins(), before + 150);
}

// The app going to the background and coming back while a full-screen ad is up
// returns to the ad, not to the game under it; closing the ad is the return
// that pays, whenever the player left and came back.
TEST_F(Ads, LeavingAndComingBackDuringAnAdKeepsItInFrontAndItsClosePays) {
  const struct {
    const char* how;
    const char* during;
    const char* close;
  } cases[] = {
      {"away during the countdown", "wait 2\nbackground\nwait 1\nforeground\nwait 8",
       "tap **/Dismiss"},
      {"away once it was earned", "wait 10.1\nbackground\nwait 1\nforeground", "tap **/Dismiss"},
      {"closed while away", "wait 10.1\nbackground", "tap **/Dismiss\nwait 0.5\nforeground"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Start();
    const int before = Coins();
    const int watched = prefs().GetInt(keys::kRewardedWatched, 0);
    const double gameTime = engine_->clock().time();
    facade().ShowRewarded();
    Run(c.during);
    EXPECT_TRUE(AdShowing());
    EXPECT_TRUE(engine_->paused());
    EXPECT_DOUBLE_EQ(engine_->clock().time(), gameTime);  // the game stayed under the ad
    EXPECT_EQ(Coins(), before);
    Run(std::string(c.close) + "\nwait 0.2");
    EXPECT_FALSE(AdShowing());
    EXPECT_FALSE(engine_->paused());
    EXPECT_EQ(Coins(), before + 150);
    EXPECT_EQ(prefs().GetInt(keys::kRewardedWatched, 0), watched + 1);
    engine_.reset();
  }
}

TEST_F(Ads, TheClaimAdPays50AndLeavesLaterAdsAt150) {
  Start();
  const int before = Coins();
  facade().ShowRewarded10xClaimAd();
  ASSERT_TRUE(AdShowing());
  Run("wait 10.1\ntap **/Dismiss\nwait 0.2");
  EXPECT_EQ(Coins(), before + 50);
  facade().RequestRewarded();
  Run("wait 1.1");
  WatchRewarded();
  Run("tap **/Dismiss\nwait 0.2");
  EXPECT_EQ(Coins(), before + 200);
  EXPECT_EQ(prefs().GetInt(keys::kRewardedWatched, 0), 2);
}

TEST_F(Ads, TheClaimAdWithNoAdLoadedMovesOnAndPaysNothing) {
  Start(5, ads::Fill::kNone);
  const int before = Coins();
  GameplayController::instance->InstantiateLevelUpPanel();
  Run("wait 1");
  ASSERT_NE(LevelUpPanel::instance.get(), nullptr);
  facade().ShowRewarded10xClaimAd();
  EXPECT_FALSE(AdShowing());
  Run("wait 1.5");
  EXPECT_FALSE(LevelUpPanel::instance->gameObject().activeInHierarchy());
  EXPECT_EQ(Coins(), before);
  // The claim that never showed does not lower the next ad's reward.
  ads::TestAdNetwork::Of(*engine_).SetFill(ads::Fill::kFill);
  facade().RequestRewarded();
  Run("wait 1.1");
  WatchRewarded();
  Run("tap **/Dismiss\nwait 0.2");
  EXPECT_EQ(Coins(), before + 150);
}

TEST_F(Ads, ARewardedAdAskedForBeforeOneLoadedIsLoggedAndShowsWhenTheNextLoads) {
  Start(0, ads::Fill::kNone);
  facade().ShowRewarded();
  EXPECT_FALSE(AdShowing());
  EXPECT_EQ(Sent("rewarded_not_loaded", 0), 1);
  EXPECT_TRUE(manager().rewardedRequested);
  // Spending below 100 coins asks for the next rewarded ad, which then shows by itself.
  ads::TestAdNetwork::Of(*engine_).SetFill(ads::Fill::kFill);
  Wallet::Remove(*engine_, Coins() - 50);
  Run("wait 0.9");
  EXPECT_FALSE(AdShowing());
  Run("wait 0.2");
  EXPECT_TRUE(AdShowing());
  EXPECT_FALSE(manager().rewardedRequested);
}

// Nobody sees an ad while the app is away: a rewarded ad asked for before one
// had loaded, loading in the background or under another ad, waits for the
// player to come back, and only watching it pays.
TEST_F(Ads, ARewardedAdThatLoadsWhileTheAppIsAwayWaitsForItsReturn) {
  Start(0, ads::Fill::kSlow);
  const int before = Coins();
  facade().ShowRewarded();
  ASSERT_FALSE(AdShowing());
  Run("background\nwait 25");
  EXPECT_TRUE(facade().isRewardedAvailable());
  EXPECT_FALSE(AdShowing());
  Run("foreground\nwait 0.5");
  EXPECT_TRUE(AdShowing());
  EXPECT_EQ(Coins(), before);
  Run("wait 10.1\ntap **/Dismiss\nwait 0.2");
  EXPECT_EQ(Coins(), before + 150);

  engine_.reset();
  Start();
  facade().RequestRewarded();
  facade().ShowRewarded();
  facade().ShowInterstitial();
  Run("wait 0.2");
  ASSERT_TRUE(AdShowing());
  Run("wait 1");
  EXPECT_TRUE(facade().isRewardedAvailable());
  EXPECT_TRUE(manager().rewardedRequested);
  Run("wait 4\ntap **/Dismiss\nwait 0.1");
  EXPECT_TRUE(AdShowing());
  EXPECT_FALSE(facade().isRewardedAvailable());
}

TEST_F(Ads, TheRewardedInterstitialPays150WhenWatchedAndOnlyOnce) {
  Start();
  const int before = Coins();
  facade().RequestRewardedInterstitial();
  Run("wait 1.1");
  facade().ShowRewardedInterstitial();
  ASSERT_TRUE(AdShowing());
  Run("wait 10.1");
  EXPECT_EQ(Coins(), before + 150);  // paid from the reward callback, in the background
  Run("tap **/Dismiss\nwait 0.3");
  facade().ShowRewardedInterstitial();
  EXPECT_FALSE(AdShowing());
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_EQ(prefs().GetInt(keys::kRewardedWatched, 0), 0);
}

TEST_F(Ads, AnInterstitialShownResetsTheCountAndAReplacementLoadsAtOnce) {
  Start();
  prefs().SetInt(keys::kAdCount, 4);
  ASSERT_TRUE(facade().isInterstitialAvailable());
  facade().ShowInterstitial();
  Run("wait 0.05");
  EXPECT_FALSE(AdShowing());  // 0.1 s later
  Run("wait 0.1");
  EXPECT_TRUE(AdShowing());
  EXPECT_EQ(prefs().GetInt(keys::kAdCount, -1), 1);
  EXPECT_FALSE(facade().IsInterstitialReadyToShow());
  Run("wait 5\ntap **/Dismiss\nwait 0.2");
  EXPECT_EQ(prefs().GetInt(keys::kInterstitialShowCount, 0), 1);
  EXPECT_FALSE(facade().isInterstitialAvailable());
  Run("wait 1");
  EXPECT_TRUE(facade().isInterstitialAvailable());
}

TEST_F(Ads, AnInterstitialNotLoadedShowsNothingAndLeavesTheCount) {
  Start(0, ads::Fill::kNone);
  prefs().SetInt(keys::kAdCount, 3);
  const double last = BaseAdManager::lastAdsTime;
  facade().ShowInterstitial();
  Run("wait 0.5");
  EXPECT_FALSE(AdShowing());
  EXPECT_EQ(prefs().GetInt(keys::kAdCount, -1), 3);
  EXPECT_EQ(BaseAdManager::lastAdsTime, last);
}

TEST_F(Ads, TheExitInterstitialQuitsTheAppWhenClosedAndFallsBackBeforeItIsLoaded) {
  Start();
  facade().ShowInterstitialVideo();  // not requested yet: the level-end slot plays
  Run("wait 5.2\ntap **/Dismiss\nwait 0.2");
  EXPECT_FALSE(engine_->quitRequested());
  facade().RequestInterstitialVideo();
  Run("wait 1.1");
  facade().ShowInterstitialVideo();
  Run("wait 5.2\ntap **/Dismiss");
  EXPECT_TRUE(engine_->quitRequested());
}

TEST_F(Ads, TheBannerShowsWhenAGameplaySceneStartsAndStaysAcrossScenes) {
  Start();
  Run("expect-active **/TestBanner\nkey back\nwait 1\nexpect-scene \"Level Menu\"");
  Run("expect-active **/TestBanner");
}

TEST_F(Ads, WithNoFillTheBannerStaysEmpty) {
  Start(0, ads::Fill::kNone);
  Run("expect-inactive **/TestBanner");
}

// From player-facing index 7 on, an interstitial is due at every second level
// end, or at every level end once 60 s have passed since the last one.
TEST_F(Ads, LevelEndInterstitialsComeAtEverySecondLevelOrAfterAMinute) {
  Start(6);
  Run("solve");  // the first level of a run brings the challenge, not the check
  struct Step {
    double waitBefore;
    bool shown;
    int adCountAfter;
  };
  const Step steps[] = {{0, false, 2}, {0, true, 1}, {0, false, 2}, {0, true, 1}, {61, true, 1}};
  int index = 7;
  for (const Step& s : steps) {
    SCOPED_TRACE(index);
    if (s.waitBefore > 0) Run("wait " + std::to_string(s.waitBefore));
    prefs().SetInt(keys::kInterstitialShowCount, 0);
    Run("solve\nwait 0.2");
    EXPECT_EQ(prefs().GetInt(keys::kInterstitialShowCount, 0), s.shown ? 1 : 0);
    EXPECT_EQ(prefs().GetInt(keys::kAdCount, -1), s.adCountAfter);
    ++index;
  }
}

TEST_F(Ads, TheFirstSevenLevelsNeverTouchTheCount) {
  Start(0);
  for (int i = 0; i < 7; ++i) Run("solve");
  Run("expect-pref adCount absent");
}

}  // namespace
}  // namespace zv
