#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

class Button;

// The coin shop panel's watch-ad control.
class ShopAdController : public Component {
 public:
  // The controller made last.
  static Ref<ShopAdController> instance;

  Ref<Button> rewardedAdButton;

  static void Describe(FieldSet& f);
  void Awake() override;
  // Each time the shop panel comes up, its watch-ad button takes taps again.
  void OnEnable() override;

  void WatchAD();
  // The shorter offer: the shop closes and a countdown announces a rewarded
  // interstitial, which the player may still turn down.
  void WatchCountdownAd();
  void CloseShopMenu();
};

}  // namespace zv
