#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Counts down to a rewarded interstitial, then asks for it and closes. The
// countdown runs on physics steps, so it holds while the game's time is stopped.
class RewardedInterstitialPopup : public Component {
 public:
  static constexpr float kCountdown = 6.0f;

  Ref<Text> timerText;
  float timer = kCountdown;

  static void Describe(FieldSet& f);
  void Awake() override;
  void OnEnable() override { timer = kCountdown; }
  void FixedUpdate() override;

  void ClosePopUp() { gameObject().SetActive(false); }

 private:
  void ShowSeconds(int seconds);
};

}  // namespace zv
