/*
 * Ties tag components to the language event: enabling subscribes and schedules a first refresh,
 * and disabling or destroying unsubscribes.
 */
#include "shell/localization/tag_refresh.hpp"

#include <algorithm>
#include <cctype>

#include "shell/localization/localization_manager.hpp"

namespace zv {

// An empty tag counts as blank too, since all_of is true for an empty range.
bool IsBlankTag(const std::string& tag) {
  return std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void TagComponent::OnEnable() {
  // Dropping an earlier subscription first keeps a repeated enable from leaving two.
  Unsubscribe();
  Ref<TagComponent> self(this);
  subscription_ = LocalizationManager::OnLanguageChangedEvent.Subscribe([self](const std::string&) {
    if (self) self->Refresh();
  });
  Invoke(
      [self] {
        if (self) self->Refresh();
      },
      kTagRefreshDelay);
}

void TagComponent::Unsubscribe() {
  // Zero means not subscribed; the event's ids start at 1.
  if (subscription_ == 0) return;
  LocalizationManager::OnLanguageChangedEvent.Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace zv
