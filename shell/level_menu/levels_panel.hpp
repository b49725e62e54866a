#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

class LevelLocker;
class PageScroller;
class SelectLevel;

// The page layout of the level menu: pages of level buttons, each named by its
// player-facing level index, opened or locked by the player's progress, with the
// page of the selected level shown first.
class LevelsPanel : public Component {
 public:
  Ref<GameObject> PageHolder;
  Ref<PageScroller> layout;
  std::vector<Ref<GameObject>> Pages;
  int buttonsPerPage = 0;
  PictureRef unLockedBtnSprite, lockedBtnSprite;
  Ref<SelectLevel> levelSelector;
  Ref<LevelLocker> locker;
  TemplateRef pagePrefab, levelBtnPrefab;

  static void Describe(FieldSet& f);
  void Start() override;

 private:
  void SetUpButtons();
};

}  // namespace zv
