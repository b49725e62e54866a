#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Keeps the label on its object equal to the string-table entry `txtTag`, in
// whatever language is current.
class LocalizedText : public Component {
 public:
  std::string txtTag;
  Ref<Text> thisText;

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
