#pragma once

#include <vector>

#include "engine/core/fields.hpp"
#include "engine/tween/ease_field.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// The main menu's entrance: the footer slides in from the left and the menu
// buttons rise one after another from below the screen to where the scene put them.
class MainScreenAnim : public PopUp {
 public:
  static constexpr float kShowDelay = 0.5f;
  static constexpr float kButtonGap = 0.2f;
  static constexpr float kPlayDelay = 0.1f;
  static constexpr float kBelowScreen = -850;

  Ref<GameObject> Logo;
  float LogoAnimTime = 0.3f;  // the wait before the first button rises
  Ease LogoEase = Ease::OutBack;
  std::vector<Ref<GameObject>> Buttons;
  float ButtonsTime = 0.4f;
  Ease ButtonsEase = Ease::OutBack;
  Ref<GameObject> footer;
  float footerTime = 0.4f;
  Ease footerEase = Ease::OutCubic;
  std::vector<Vec2> ButtonsPos;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;

  void show() override;
  void hide() override {}
  void SelectPlay();
  void play();

 private:
  Routine RiseButtons();
};

}  // namespace zv
