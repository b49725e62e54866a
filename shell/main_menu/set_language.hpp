#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The language chooser: one button per language, all under one parent and each
// named by its language code. The chosen button is marked black, the others white.
class SetLanguage : public Component {
 public:
  Ref<GameObject> languagePanel;

  static void Describe(FieldSet& f);
  // Marks the language in use whenever the chooser opens.
  void OnEnable() override;

  // Chooses the language of the tapped button.
  void setLanguage();

 private:
  void Mark(const GameObject& chosen);
};

}  // namespace zv
