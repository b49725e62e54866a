/*
 * Recolours the language buttons and switches the language, using each button object's name as the
 * language code. Opening the chooser only marks the current language. A tap marks the button,
 * passes its name to the localization manager and then hides the panel.
 */
#include "shell/main_menu/set_language.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "shell/localization/localization_manager.hpp"

namespace zv {
void SetLanguage::Describe(FieldSet& f) {
  f.field("languagePanel", &SetLanguage::languagePanel)
      .op("setLanguage", &SetLanguage::setLanguage);
}

void SetLanguage::OnEnable() {
  const std::string& code = LocalizationManager::Instance(engine())->getCurrentLanguageCode();
  std::vector<Button*> buttons;
  gameObject().GetComponentsInChildren<Button>(buttons, true);
  for (Button* b : buttons) {
    // When no button carries the current code, nothing is marked and the colours stay as they
    // were.
    if (b->gameObject().name() == code) {
      Mark(b->gameObject());
      return;
    }
  }
}

void SetLanguage::Mark(const GameObject& chosen) {
  GameObject* parent = chosen.parent();
  if (!parent) return;
  for (const auto& sibling : parent->children()) {
    if (Button* b = sibling->GetComponent<Button>()) b->normalColor = Color::White();
  }
  // Must follow the loop, which whitens the chosen button along with its siblings.
  if (Button* b = chosen.GetComponent<Button>()) b->normalColor = Color{0, 0, 0, 1};
}

void SetLanguage::setLanguage() {
  GameObject& tapped = kit::TappedControl(engine());
  Mark(tapped);
  LocalizationManager::Instance(engine())->SetLanguage(tapped.name());
  if (languagePanel) languagePanel->SetActive(false);
}

}  // namespace zv
