/*
 * Puts a banner view on screen from a template and keeps it in step with two flags, loaded and
 * hidden. Loading, showing and hiding each change a flag and then call Refresh, the one place that
 * switches the view on or off. Hide can therefore come before the load finishes and still hold.
 */
#include "sdk/ads/banner_view.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/templates.hpp"
#include "sdk/ads/test_ad_network.hpp"

namespace zv::ads {

BannerView::BannerView(TestAdNetwork& network, std::string unitId, AdSize size, AdPosition)
    : network_(network), unitId_(std::move(unitId)), size_(size) {
  Engine& engine = network.engine();
  GameObject* view = engine.Instantiate(engine.templates().Get(kTemplate));
  engine.DontDestroyOnLoad(view);
  if (GameObject* strip = view->FindDeep("Banner", false)) {
    RectData& r = strip->rect();
    // The width is given as a difference from 1080: a banner 1080 wide and 120 tall gets {0, 120}.
    r.sizeDelta = {size.width - 1080, size.height};
  }
  view_ = view;
  Refresh();
}

void BannerView::LoadAd(const AdRequest&) {
  // The banner must already be owned by a shared_ptr, or the weak pointer handed over is empty.
  network_.Load(unitId_, weak_from_this(), [this](const std::optional<AdError>& error) {
    loaded_ = !error;
    // Runs before the callbacks, so they see the new visibility. A failed reload also hides a
    // banner that was showing.
    Refresh();
    if (error && OnBannerAdLoadFailed) OnBannerAdLoadFailed(*error);
    if (!error && OnBannerAdLoaded) OnBannerAdLoaded();
  });
}

void BannerView::Show() {
  hidden_ = false;
  Refresh();
}

void BannerView::Hide() {
  hidden_ = true;
  Refresh();
}

void BannerView::Destroy() {
  if (GameObject* view = view_.get()) network_.engine().Destroy(view);
  // With the reference cleared, later Show, Hide and load results find no view and change only the
  // flags.
  view_ = nullptr;
}

bool BannerView::visible() const {
  const GameObject* view = view_.get();
  return view && view->activeSelf();
}

void BannerView::Refresh() {
  if (GameObject* view = view_.get()) view->SetActive(loaded_ && !hidden_);
}

}  // namespace zv::ads
