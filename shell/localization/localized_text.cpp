/*
 * Applies the string-table entry for a tag to the Text on the same object. Awake finds the label,
 * and Refresh skips blank tags before looking up.
 */
#include "shell/localization/localized_text.hpp"

#include "engine/core/game_object.hpp"
#include "shell/localization/localization_extension.hpp"

namespace zv {

void LocalizedText::Describe(FieldSet& f) {
  f.field("txtTag", &LocalizedText::txtTag).op("Refresh", &LocalizedText::Refresh);
}

void LocalizedText::Awake() {
  thisText = gameObject().GetComponent<Text>();
}

void LocalizedText::Refresh() {
  if (IsBlankTag(txtTag)) return;
  SetLocalizedTextForTag(thisText.get(), txtTag);
}

}  // namespace zv
