/*
 * Fills a panel's ad area with a native ad that BaseAdManager has loaded. Awake hides the area and
 * binds the promotion button, then Update polls the manager's nativeLoaded flag. The first panel
 * to find it set takes the ad, whichever kind of panel the ad was requested for.
 */
#include "ads/native_ad_panel.hpp"

#include "ads/base_ad_manager.hpp"
#include "engine/platform/open_url.hpp"
#include "engine/ui/button.hpp"
#include "sdk/ads/native_ad.hpp"

namespace zv {

void NativeAdView::Describe(FieldSet& f) {
  f.field("adNativePanel", &NativeAdView::adNativePanel)
      .field("adIcon", &NativeAdView::adIcon)
      .field("adChoices", &NativeAdView::adChoices)
      .field("adHeadline", &NativeAdView::adHeadline)
      .field("adCallToAction", &NativeAdView::adCallToAction)
      .field("adAdvertiser", &NativeAdView::adAdvertiser);
}

void NativeAdView::Awake() {
  if (GameObject* area = adNativePanel.get()) area->SetActive(false);
}

void NativeAdPanel::Describe(FieldSet& f) {
  // Describe is static, so the base's fields are listed only through this explicit call.
  NativeAdView::Describe(f);
  f.field("sleuthmireButton", &NativeAdPanel::sleuthmireButton)
      .field("sleuthmireStoreUrl", &NativeAdPanel::sleuthmireStoreUrl)
      .op("DownloadSleuthmire", &NativeAdPanel::DownloadSleuthmire);
}

void NativeAdPanel::Awake() {
  // This override replaces the base's Awake, so without the call the ad area would not be hidden
  // at the start.
  NativeAdView::Awake();
  GameObject* promo = sleuthmireButton.get();
  if (Button* button = promo ? promo->GetComponent<Button>() : nullptr)
    button->listeners.push_back([this] { DownloadSleuthmire(); });
}

void NativeAdPanel::Update() {
  BaseAdManager* manager = BaseAdManager::Instance.get();
  if (!manager || !manager->nativeLoaded) return;
  // Cleared at once, so that a panel updating later in the same frame does not take the same ad.
  // The manager's adNative pointer itself is left in place.
  manager->nativeLoaded = false;
  const std::shared_ptr<ads::NativeAd> ad = manager->adNative;
  if (!ad) return;
  if (Image* icon = adIcon.get()) icon->picture = {ad->GetIconPicture()};
  if (Image* choices = adChoices.get()) choices->picture = {ad->GetAdChoicesLogoPicture()};
  if (Text* headline = adHeadline.get()) headline->text = ad->GetHeadlineText();
  if (Text* advertiser = adAdvertiser.get()) advertiser->text = ad->GetAdvertiserText();
  if (Text* action = adCallToAction.get()) action->text = ad->GetCallToActionText();
  // Gives null for a part that the layout leaves unset.
  auto objectOf = [](const auto& ref) { return ref ? &ref->gameObject() : nullptr; };
  ad->RegisterIconImageGameObject(objectOf(adIcon));
  ad->RegisterAdChoicesLogoGameObject(objectOf(adChoices));
  ad->RegisterHeadlineTextGameObject(objectOf(adHeadline));
  ad->RegisterCallToActionGameObject(objectOf(adCallToAction));
  ad->RegisterAdvertiserTextGameObject(objectOf(adAdvertiser));
  // The swap comes after the pictures and texts are filled in, so the area does not come up with
  // its old contents.
  if (GameObject* promo = sleuthmireButton.get()) promo->SetActive(false);
  if (GameObject* choices = objectOf(adChoices)) choices->SetActive(true);
  if (GameObject* area = adNativePanel.get()) area->SetActive(true);
}

void NativeAdPanel::DownloadSleuthmire() {
  OpenURL(engine(), sleuthmireStoreUrl);
}

}  // namespace zv
