#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace zv {

class AddLevelItem;
class LevelUnit;

// The level menu: a scrolling grid of one cell per level, locked beyond the
// player's progress, with the highest unlocked level highlighted. It also holds
// the player-facing level index (0-based) that the level screen plays next.
class SelectLevel : public Component {
 public:
  static Ref<SelectLevel> instance;
  static inline int selectedLevel = 0;
  // Once a level is chosen in this visit of the menu, further taps are ignored.
  static inline bool isSelected = false;
  // The highlighted cell's colour, (24, 125, 237) in 8-bit channels.
  static constexpr Color kHighlight{24 / 255.0f, 125 / 255.0f, 237 / 255.0f, 1};

  Ref<AddLevelItem> addScript;
  Ref<ScrollRect> scrollRect;
  Ref<GameObject> contentPanel;
  Ref<GameObject> settingsPanel;
  Ref<GameObject> objToScroll;
  std::vector<Ref<LevelUnit>> listUnit;
  int maxLevel = 0;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;
  void Update() override;

  // Loads the gameplay scene of `selectedLevel` when that level is unlocked.
  void selectLevel();
  void BackToMainMenu();
  void OpenSettings();

 private:
  void Highlight(LevelUnit& unit);
  void ScrollTo(const GameObject& target);
};

}  // namespace zv
