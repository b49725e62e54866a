#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Keeps the picture on its object equal to the localized picture `txtTag` of
// the current language; a language without that picture leaves it as it is.
class LocalizedImage : public Component {
 public:
  std::string txtTag;
  Ref<Image> thisImage;

  static void Describe(FieldSet& f);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Refresh();

 private:
  void Unsubscribe();
  int subscription_ = 0;
};

}  // namespace zv
