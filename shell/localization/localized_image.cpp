#include "shell/localization/localized_image.hpp"

#include "engine/core/game_object.hpp"
#include "shell/localization/localization_extension.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/localization/tag_refresh.hpp"

namespace zv {

void LocalizedImage::Describe(FieldSet& f) {
  f.field("txtTag", &LocalizedImage::txtTag).op("Refresh", &LocalizedImage::Refresh);
}

void LocalizedImage::Awake() {
  thisImage = gameObject().GetComponent<Image>();
}

void LocalizedImage::OnEnable() {
  Unsubscribe();
  Ref<LocalizedImage> self(this);
  subscription_ = LocalizationManager::OnLanguageChangedEvent.Subscribe([self](const std::string&) {
    if (self) self->Refresh();
  });
  Invoke(
      [self] {
        if (self) self->Refresh();
      },
      kTagRefreshDelay);
}

void LocalizedImage::OnDisable() {
  Unsubscribe();
}

void LocalizedImage::OnDestroy() {
  Unsubscribe();
}

void LocalizedImage::Unsubscribe() {
  if (subscription_ == 0) return;
  LocalizationManager::OnLanguageChangedEvent.Unsubscribe(subscription_);
  subscription_ = 0;
}

void LocalizedImage::Refresh() {
  if (IsBlankTag(txtTag)) return;
  SetLocalizedImageForTag(thisImage.get(), txtTag);
}

}  // namespace zv
