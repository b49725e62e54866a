#pragma once

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// Puts the shared overlays of a level screen on its canvas when the scene
// starts (the coin bar, the menu bar and the hint bar), and offers the in-level
// menus' ways out: home, the level menu, the leaderboard, the game intro.
class PausePanelController : public Component {
 public:
  static Ref<PausePanelController> instance;

  // The first two levels are played without the hint bar.
  static constexpr int kLastLevelWithoutHintBar = 1;

  TemplateRef topPanelPrefab, menuBarPrefab, hintBarPrefab, gameIntroPrefab;
  Ref<GameObject> topPanelInstantiated, menuBarInstantiated;
  Ref<PopUp> hintBarInstantiated, gameIntroInstantiated;

  static void Describe(FieldSet& f);
  void Awake() override;

  void ShowHintBar();
  void HideHintBar();
  void ShowGameIntro();
  void OpenHelpBar();
  void OpenMenuBar();
  void GoToMainMenu();
  void GoToLevelMenu();
  void PlayGame();
  void ShowLeaderboard();

 private:
  void SetHintBarActive(bool active);
};

}  // namespace zv
