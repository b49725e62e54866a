/*
 * Shows or hides one object according to the stored rated mark.
 */
#include "economy/rate_entry.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void RateEntry::Describe(FieldSet& f) {
  f.field("entry", &RateEntry::entry);
}

void RateEntry::Refresh() {
  if (!entry) return;
  const bool rated = engine().services().prefs().GetInt(keys::kAppRated, 0) == 1;
  // Equal values mean the object is in the wrong state, so SetActive is called only when something
  // has to change.
  if (entry->activeSelf() == rated) entry->SetActive(!rated);
}

}  // namespace zv
