#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Where a native ad is laid out inside one of the game's panels: the ad area
// and its five parts. The area starts hidden each time the panel is made.
class NativeAdView : public Component {
 public:
  Ref<GameObject> adNativePanel;
  Ref<Image> adIcon, adChoices;
  Ref<Text> adHeadline, adCallToAction, adAdvertiser;

  static void Describe(FieldSet& f);
  void Awake() override;
};

// The menu bar's ad area, which is never filled.
class NativeAdMenuBar : public NativeAdView {};

// A panel's ad area that shows a promotion of Sleuthmire until a native ad has
// loaded, then takes that ad (no other panel will show it) and shows it in
// place of the promotion.
class NativeAdPanel : public NativeAdView {
 public:
  Ref<GameObject> sleuthmireButton;
  std::string sleuthmireStoreUrl = "https://zorvane.example.org/store/sleuthmire";

  static void Describe(FieldSet& f);
  // The promotion button opens the store page (bound here, so that one layout
  // serves every panel type).
  void Awake() override;
  void Update() override;
  void DownloadSleuthmire();
};

class NativeAdHint : public NativeAdPanel {};
class NativeAdAnswer : public NativeAdPanel {};
class NativeAdLevelComplete : public NativeAdPanel {};

}  // namespace zv
