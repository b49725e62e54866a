#include "shell/localization/localized_text.hpp"

#include "engine/core/game_object.hpp"
#include "shell/localization/localization_extension.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/localization/tag_refresh.hpp"

namespace zv {

void LocalizedText::Describe(FieldSet& f) {
  f.field("txtTag", &LocalizedText::txtTag).op("Refresh", &LocalizedText::Refresh);
}

void LocalizedText::Awake() {
  thisText = gameObject().GetComponent<Text>();
}

void LocalizedText::OnEnable() {
  Unsubscribe();
  Ref<LocalizedText> self(this);
  subscription_ = LocalizationManager::OnLanguageChangedEvent.Subscribe([self](const std::string&) {
    if (self) self->Refresh();
  });
  Invoke(
      [self] {
        if (self) self->Refresh();
      },
      kTagRefreshDelay);
}

void LocalizedText::OnDisable() {
  Unsubscribe();
}

void LocalizedText::OnDestroy() {
  Unsubscribe();
}

void LocalizedText::Unsubscribe() {
  if (subscription_ == 0) return;
  LocalizationManager::OnLanguageChangedEvent.Unsubscribe(subscription_);
  subscription_ = 0;
}

void LocalizedText::Refresh() {
  if (IsBlankTag(txtTag)) return;
  SetLocalizedTextForTag(thisText.get(), txtTag);
}

}  // namespace zv
