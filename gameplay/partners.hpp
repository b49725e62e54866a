#pragma once

#include <memory>

namespace zv {

class Engine;

// What the level screen asks of the services around it: ads, analytics, the
// leaderboard, rewards and the level texts. The services put their own
// implementation in place when they exist; until then these do nothing, and the
// level screen plays on without them.
class GameplayPartners {
 public:
  virtual ~GameplayPartners() = default;

  // Ads
  virtual void ShowBanner() {}
  virtual bool IsInterstitialReadyToShow() { return false; }
  virtual bool isInterstitialAvailable() { return false; }
  virtual void RequestInterstitial() {}
  virtual void ShowInterstitial() {}
  virtual void ShowRewarded() {}
  virtual int AdShowLevel() { return 3; }
  // Analytics
  virtual void AnalyticsLevelStarted(int /*level*/) {}
  virtual void AnalyticsLevelUp(int /*level*/) {}
  // Leaderboard: whether its controller exists, and the post.
  virtual bool LeaderboardExists() { return false; }
  virtual void PostScore(int /*maxLevel*/) {}
  // Rewards
  virtual void CheckForRewards(int /*level*/) {}
  // The in-level hint bar.
  virtual void ShowHintBar() {}

  // The partners installed on this engine (a do-nothing set when none is).
  static GameplayPartners& Of(Engine& engine);
};

}  // namespace zv
