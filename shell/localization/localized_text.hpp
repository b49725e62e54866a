#pragma once

#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/localization/tag_refresh.hpp"

namespace zv {

// Keeps the label on its object equal to the string-table entry `txtTag`, in
// whatever language is current.
class LocalizedText : public TagComponent {
 public:
  Ref<Text> thisText;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Refresh() override;
};

}  // namespace zv
