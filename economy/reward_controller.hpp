#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Owns the challenge reward for the whole run of the app: once the levels
// completed since the challenge was announced reach the challenge length, it
// brings up the reward panel, once per run. It also announces a rewarded
// interstitial with a countdown.
class RewardController : public Component {
 public:
  static Ref<RewardController> instance;

  static constexpr float kRewardedInterstitialLoadTime = 1.0f;

  TemplateRef challengeRewardPanel;
  TemplateRef rewardedInterstitialPrefab;
  // Set while the reward panel is up; no further reward comes meanwhile.
  bool challengeReward = false;
  Ref<GameObject> rewardedInterstitialInstantiated;

  static void Describe(FieldSet& f);
  void Awake() override;

  // `level` is the player-facing index of the level just completed.
  void CheckForRewards(int level);
  void ShowChallengeRewardPanel();
  // A copy of any template on the level screen, centred and active.
  GameObject* InstantiatePrefabs(const TemplateRef& prefab);
  // Asks for a rewarded interstitial and, a moment later, counts down to it.
  void ShowRewardedInterstitialPopup();

 private:
  Routine RewardedInterstitialPopup();
};

}  // namespace zv
