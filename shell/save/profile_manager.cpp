/*
 * Claims the run's single ProfileManager and leaves a "played" marker in the preferences.
 */
#include "shell/save/profile_manager.hpp"

#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

Ref<ProfileManager> ProfileManager::Instance;

void ProfileManager::Awake() {
  ClaimPersistentInstance(Instance, this);
}

void GameSaver::Awake() {
  PrefsStore& prefs = engine().services().prefs();
  // Written once; a value already there is left alone.
  if (!prefs.HasKey(keys::kPlayed)) prefs.SetString(keys::kPlayed, "yes");
}

}  // namespace zv
