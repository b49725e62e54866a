/*
 * Enters the concrete ad component types in the registry, each under a string equal to its class
 * name; NativeAdView and NativeAdPanel are not registered, since they serve here only as bases of
 * the native panels.
 */
#include "ads/ad_components.hpp"

#include "ads/ad_manager.hpp"
#include "ads/base_ad_manager.hpp"
#include "ads/cross_promo.hpp"
#include "ads/native_ad_panel.hpp"
#include "ads/shop_ad_controller.hpp"
#include "engine/core/registry.hpp"

namespace zv {

void RegisterAdComponents(ComponentRegistry& r) {
  r.Register<BaseAdManager>("BaseAdManager");
  r.Register<AdManager>("AdManager");
  r.Register<ShopAdController>("ShopAdController");
  r.Register<NativeAdHint>("NativeAdHint");
  r.Register<NativeAdAnswer>("NativeAdAnswer");
  r.Register<NativeAdLevelComplete>("NativeAdLevelComplete");
  r.Register<NativeAdMenuBar>("NativeAdMenuBar");
  r.Register<CrossPromo>("CrossPromo");
  r.Register<CrossPromoCard>("CrossPromoCard");
}

}  // namespace zv
