#pragma once

#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/localization/tag_refresh.hpp"

namespace zv {

// Keeps the picture on its object equal to the localized picture `txtTag` of
// the current language; a language without that picture leaves it as it is.
class LocalizedImage : public TagComponent {
 public:
  Ref<Image> thisImage;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Refresh() override;
};

}  // namespace zv
