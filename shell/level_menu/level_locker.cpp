/*
 * Applies the player's saved progress to two parallel lists, numbers and padlocks, in which the
 * same position means the same level. CheckWhichLevelsAreUnlocked hides everything first and then
 * shows one object per level, by the same comparison that IsLevelActive offers for a single index.
 */
#include "shell/level_menu/level_locker.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void LevelLocker::Describe(FieldSet& f) {
  f.field("levelNumberHolder", &LevelLocker::levelNumberHolder)
      .field("levelPadlocks", &LevelLocker::levelPadlocks)
      .field("unlockLevelSprite", &LevelLocker::unlockLevelSprite)
      .field("gameSaver", &LevelLocker::gameSaver)
      .op("CheckWhichLevelsAreUnlocked", &LevelLocker::CheckWhichLevelsAreUnlocked);
}

bool LevelLocker::IsLevelActive(int index) const {
  return engine().services().prefs().GetInt(keys::kMaxLevel) >= index;
}

void LevelLocker::CheckWhichLevelsAreUnlocked() {
  // The list holds pointers, so the vectors themselves are not copied.
  for (const auto& list : {&levelPadlocks, &levelNumberHolder}) {
    for (const auto& obj : *list) {
      if (obj) obj->SetActive(false);
    }
  }
  const int maxLevel = engine().services().prefs().GetInt(keys::kMaxLevel);
  for (std::size_t i = 0; i < levelNumberHolder.size(); ++i) {
    // Progress is inclusive: with maxLevel 2, positions 0 to 2 show their numbers and position 3
    // onwards their padlocks. The padlock list may be shorter than the number list, hence the
    // bounds test.
    if (maxLevel < static_cast<int>(i)) {
      if (i < levelPadlocks.size() && levelPadlocks[i]) levelPadlocks[i]->SetActive(true);
      continue;
    }
    GameObject* number = levelNumberHolder[i].get();
    if (!number) continue;
    number->SetActive(true);
    // The picture to change sits on the number's parent. Its alpha is raised to 1 so that the open
    // picture shows fully even if the scene had it faded.
    if (GameObject* parent = number->parent()) {
      if (auto* image = parent->GetComponent<Image>()) {
        image->picture = unlockLevelSprite;
        image->color.a = 1;
      }
    }
  }
}

}  // namespace zv
