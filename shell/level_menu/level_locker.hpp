#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The page layout's lock rule: a level is open when the player's progress
// ("maxLevel") has reached its index.
class LevelLocker : public Component {
 public:
  std::vector<Ref<GameObject>> levelNumberHolder;
  std::vector<Ref<GameObject>> levelPadlocks;
  PictureRef unlockLevelSprite;
  Ref<GameObject> gameSaver;

  static void Describe(FieldSet& f);
  bool IsLevelActive(int index) const;
  // Padlocks on the locked levels; the numbers, on the open picture, on the others.
  void CheckWhichLevelsAreUnlocked();
};

}  // namespace zv
