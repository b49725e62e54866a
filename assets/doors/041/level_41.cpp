#include "assets/doors/041/level_41.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void Level41::Describe(FieldSet& f) {
  f.field("keyText", &Level41::keyText).op("KeyPressed", &Level41::KeyPressed);
}

void Level41::KeyPressed() {
  if (engine().services().prefs().GetString(keys::kCurrentLangCode) != kEnglish) kit::Show(keyText);
}

}  // namespace zv
