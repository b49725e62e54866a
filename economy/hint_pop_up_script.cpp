/*
 * Offers a hint and passes an accepted offer on to the menu bar. The price tag is decided each
 * time the offer is enabled, from the stored state of the selected level.
 */
#include "economy/hint_pop_up_script.hpp"

#include "economy/menu_bar_script.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void HintPopUpScript::Describe(FieldSet& f) {
  f.field("hintAmount", &HintPopUpScript::hintAmount)
      .op("ShowHint", &HintPopUpScript::ShowHint)
      .op("ClosePopUp", &HintPopUpScript::ClosePopUp);
}

void HintPopUpScript::OnEnable() {
  if (!hintAmount) return;
  const std::string key = keys::HintOpenLevel(SelectLevel::selectedLevel);
  hintAmount->SetActive(engine().services().prefs().GetInt(key, 0) != 1);
}

void HintPopUpScript::ShowHint() {
  if (MenuBarScript* menu = MenuBarScript::instance.get()) menu->ShowHint();
  if (GameplayController* level = GameplayController::instance.get()) level->CloseCode();
  // The offer and the code entry close whether or not the menu bar could provide the hint; its
  // outcome is not examined here.
  gameObject().SetActive(false);
}

void HintPopUpScript::ClosePopUp() {
  gameObject().SetActive(false);
}

}  // namespace zv
