#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Fills the hint pop-up with the hint of the level on screen.
class RevealHint : public Component {
 public:
  Ref<Text> hintText;

  static void Describe(FieldSet& f);
  void Awake() override;

  void UpdateHint();
  void CloseHint();
};

}  // namespace zv
