#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.hpp"
#include "sdk/ads/ad_types.hpp"

namespace zv {
class GameObject;
}

namespace zv::ads {

class TestAdNetwork;

// Banner sizes in screen units (the 1080 × 1920 logical screen).
struct AdSize {
  float width = 0, height = 0;
  // The test network's anchored adaptive banner for a portrait screen this wide:
  // a ninth of the width tall.
  static AdSize AnchoredAdaptivePortrait(float width) { return {width, width / 9}; }
};

enum class AdPosition { kBottom };

// A banner: a strip of the screen that shows the test creative once it has
// loaded, over every scene, until hidden. It shows by itself when it loads.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static constexpr const char* kTemplate = "ads/test_banner";

  BannerView(TestAdNetwork& network, std::string unitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  // Takes the banner off the screen for good.
  void Destroy();
  float GetHeightInPixels() const { return size_.height; }
  float GetWidthInPixels() const { return size_.width; }
  bool visible() const;

 private:
  void Refresh();

  TestAdNetwork& network_;
  std::string unitId_;
  AdSize size_;
  Ref<GameObject> view_;
  bool loaded_ = false;
  bool hidden_ = false;
};

}  // namespace zv::ads
