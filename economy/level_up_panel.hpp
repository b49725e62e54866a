#pragma once

#include <string>
#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/fields.hpp"
#include "engine/tween/ease_field.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// The level-complete panel: a congratulation picked for how the level was
// solved, the player's position, the progress of the challenge, and the ways
// on (next door, home, an ad for coins, the answer video).
class LevelUpPanel : public PopUp {
 public:
  // The live panel; the ad manager moves it on after an ad.
  static Ref<LevelUpPanel> instance;

  static constexpr float kInterstitialDelay = 0.4f;

  Ref<Text> levelNumber, levelMessage, challengeLevelText;
  std::vector<Ref<GameObject>> rewardTickImage;
  Ref<GameObject> messagePanel, answerPanel, answerVideoButton;
  TemplateRef ratePanelPrefab;
  float animationTime = 0.4f;
  Ease easeIn = Ease::OutCubic;
  // Off where the level screen runs its own rating and interstitial check after
  // every door, so that a panel shown between doors adds no second prompt or ad.
  bool checkRatingAndAds = true;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;

  void show() override;
  void hide() override;
  void LoadNext();
  void GoHome();
  void WatchAD();
  void ClaimAD();
  void OpenAnswerLink();
  void CoinAnimationLoadNext() { hide(); }

 private:
  // Set from the moment it starts to leave until it is shown again: a tap on
  // next while it slides out must not start the slide again, or quick taps
  // would keep it on screen.
  bool leaving_ = false;
  void WriteLevelNumber();
  void RateOrInterstitial();
  Routine InterstitialCheck();
  void SetUpContent();
  void ShowChallengeProgress();
  Routine NextLevel();
};

}  // namespace zv
