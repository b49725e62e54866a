#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Owns the challenge reward for the whole run of the app: once the levels
// completed since the challenge was announced reach the challenge length, it
// brings up the reward panel, once per run, and pays the reward itself. The
// panel lives on the level screen, which the next scene or a tap on the level
// menu can take away at any moment; the coins it promises must not go with it.
// It also announces a rewarded interstitial with a countdown.
class RewardController : public Component {
 public:
  static Ref<RewardController> instance;

  static constexpr float kRewardedInterstitialLoadTime = 1.0f;
  static constexpr int kChallengeCoins = 100;
  static constexpr int kPayments = 5;
  // Real seconds after the reward panel comes up at which each part of the
  // reward lands in the wallet, as the panel's coins reach the coin bar.
  static constexpr float kPaymentTimes[kPayments] = {1.1f, 1.3f, 1.4f, 1.5f, 1.6f};

  TemplateRef challengeRewardPanel;
  TemplateRef rewardedInterstitialPrefab;
  // Set while the reward panel is up; no further reward comes meanwhile.
  bool challengeReward = false;
  Ref<GameObject> rewardedInterstitialInstantiated;

  static void Describe(FieldSet& f);
  void Awake() override;

  // `level` is the player-facing index of the level just completed.
  void CheckForRewards(int level);
  // The panel, and the payment of its coins.
  void ShowChallengeRewardPanel();
  // The reward panel is on the level screen, waiting for the player to go on.
  bool ChallengeRewardPanelUp() const;
  // A copy of any template on the level screen, centred and active.
  GameObject* InstantiatePrefabs(const TemplateRef& prefab);
  // Asks for a rewarded interstitial and, a moment later, counts down to it.
  void ShowRewardedInterstitialPopup();

 private:
  Routine RewardedInterstitialPopup();
  Routine PayInParts(int coins);

  Ref<GameObject> challengeRewardPanel_;
};

}  // namespace zv
