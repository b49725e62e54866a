#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/ad_types.hpp"

namespace zv {
class GameObject;
}

namespace zv::ads {

class TestAdNetwork;

// A native ad: its parts, which the game lays out itself. Registering the
// objects that show the parts counts the impression (once, at the first).
class NativeAd {
 public:
  const std::string& GetIconPicture() const { return icon_; }
  const std::string& GetAdChoicesLogoPicture() const { return adChoices_; }
  const std::string& GetHeadlineText() const { return headline_; }
  const std::string& GetCallToActionText() const { return callToAction_; }
  const std::string& GetAdvertiserText() const { return advertiser_; }

  bool RegisterIconImageGameObject(GameObject* obj) { return Register(obj); }
  bool RegisterAdChoicesLogoGameObject(GameObject* obj) { return Register(obj); }
  bool RegisterHeadlineTextGameObject(GameObject* obj) { return Register(obj); }
  bool RegisterCallToActionGameObject(GameObject* obj) { return Register(obj); }
  bool RegisterAdvertiserTextGameObject(GameObject* obj) { return Register(obj); }
  int registeredParts() const { return registered_; }

 private:
  bool Register(GameObject* obj);

  std::string icon_ = "test_ad_icon";
  std::string adChoices_ = "test_ad_choices";
  std::string headline_ = "Test ad: Lantern Keep";
  std::string callToAction_ = "Install";
  std::string advertiser_ = "Zorvane test ads";
  int registered_ = 0;
};

// Loads native ads for one unit id; each load that comes gives a new ad.
class AdLoader : public std::enable_shared_from_this<AdLoader> {
 public:
  AdLoader(TestAdNetwork& network, std::string unitId);
  AdLoader(const AdLoader&) = delete;
  AdLoader& operator=(const AdLoader&) = delete;

  std::function<void(std::shared_ptr<NativeAd>)> OnNativeAdLoaded;
  std::function<void(const AdError&)> OnAdFailedToLoad;

  void LoadAd(const AdRequest& request);

 private:
  TestAdNetwork& network_;
  std::string unitId_;
};

}  // namespace zv::ads
