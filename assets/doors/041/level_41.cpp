#include "assets/doors/041/level_41.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void Level41::Describe(FieldSet& f) {
  f.field("keyText", &Level41::keyText).op("KeyPressed", &Level41::KeyPressed);
}

void Level41::KeyPressed() {
  const PrefsStore& prefs = engine().services().prefs();
  // A player who never chose a language plays in the device's, which is then
  // the one the texts are in, so it decides in place of the missing choice.
  const std::string language = prefs.HasKey(keys::kCurrentLangCode)
                                   ? prefs.GetString(keys::kCurrentLangCode)
                                   : LocalizationManager::Instance(engine())->currentLangCode;
  if (language != kEnglish) kit::Show(keyText);
}

}  // namespace zv
