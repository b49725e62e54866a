/*
 * Turns the network's answer to a load into a new NativeAd or an error event, and counts the parts
 * registered on an ad. A loader must be held by a shared_ptr until the answer, or the load is
 * dropped.
 */
#include "sdk/ads/native_ad.hpp"

#include <spdlog/spdlog.h>

#include "sdk/ads/test_ad_network.hpp"

namespace zv::ads {

bool NativeAd::Register(GameObject* obj) {
  if (!obj) return false;
  // The old count is compared, so only the first non-null object logs the impression; later ones
  // just add to the count.
  if (registered_++ == 0) spdlog::info("test ads: native ad impression");
  return true;
}

AdLoader::AdLoader(TestAdNetwork& network, std::string unitId)
    : network_(network), unitId_(std::move(unitId)) {}

void AdLoader::LoadAd(const AdRequest&) {
  network_.Load(unitId_, weak_from_this(), [this](const std::optional<AdError>& error) {
    if (error) {
      if (OnAdFailedToLoad) OnAdFailedToLoad(*error);
    } else if (OnNativeAdLoaded) {
      OnNativeAdLoaded(std::make_shared<NativeAd>());
    }
  });
}

}  // namespace zv::ads
