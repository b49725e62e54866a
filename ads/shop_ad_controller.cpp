/*
 * Turns taps in the coin shop into ad offers. WatchAD goes through AdManager to a rewarded ad,
 * while WatchCountdownAd hands over to RewardController's popup.
 */
#include "ads/shop_ad_controller.hpp"

#include "ads/ad_manager.hpp"
#include "economy/reward_controller.hpp"
#include "engine/ui/button.hpp"
#include "services/coin_shop_manager.hpp"

namespace zv {

Ref<ShopAdController> ShopAdController::instance;

void ShopAdController::Describe(FieldSet& f) {
  f.field("rewardedAdButton", &ShopAdController::rewardedAdButton)
      .op("WatchAD", &ShopAdController::WatchAD)
      .op("WatchCountdownAd", &ShopAdController::WatchCountdownAd)
      .op("CloseShopMenu", &ShopAdController::CloseShopMenu);
}

void ShopAdController::Awake() {
  instance = this;
}

void ShopAdController::OnEnable() {
  if (Button* button = rewardedAdButton.get()) button->interactable = true;
}

void ShopAdController::WatchAD() {
  // The shop stays open here; BaseAdManager closes it when the rewarded ad closes.
  if (AdManager* ads = AdManager::Instance.get()) ads->ShowRewarded();
}

void ShopAdController::WatchCountdownAd() {
  // Comes first and without a condition, so the shop closes even when there is no
  // RewardController.
  CloseShopMenu();
  if (RewardController* rewards = RewardController::instance.get())
    rewards->ShowRewardedInterstitialPopup();
}

void ShopAdController::CloseShopMenu() {
  if (CoinShopManager* shop = CoinShopManager::Instance.get()) shop->CloseShopMenuPanel();
}

}  // namespace zv
