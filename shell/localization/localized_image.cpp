/*
 * Applies the localized picture for a tag to the Image on the same object. Awake keeps the Image
 * that Refresh later fills; a blank tag leaves the picture alone.
 */
#include "shell/localization/localized_image.hpp"

#include "engine/core/game_object.hpp"
#include "shell/localization/localization_extension.hpp"

namespace zv {

void LocalizedImage::Describe(FieldSet& f) {
  f.field("txtTag", &LocalizedImage::txtTag).op("Refresh", &LocalizedImage::Refresh);
}

void LocalizedImage::Awake() {
  thisImage = gameObject().GetComponent<Image>();
}

void LocalizedImage::Refresh() {
  if (IsBlankTag(txtTag)) return;
  SetLocalizedImageForTag(thisImage.get(), txtTag);
}

}  // namespace zv
