#pragma once

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/ease_field.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// The hint bar at the screen's edge: its button slides out a small panel with
// the hint and the answer buttons, each with its price tag until it is bought.
class HelpBar : public PopUp {
 public:
  static Ref<HelpBar> instance;

  // Where the panel stops when out, from the screen's edge, and how far past
  // its own width it waits when in.
  static constexpr float kShownX = 110;
  static constexpr float kHiddenMargin = 30;
  static constexpr float kButtonTime = 0.4f;
  static constexpr float kAttentionPause = 5;

  Ref<GameObject> helpBtn;
  Ref<GameObject> helpPanel;
  float animationTime = 0.3f;
  float buttonTime = 0.1f;
  Ease helpPanelEaseIn = Ease::OutBack;
  Ease helpPanelEaseOut = Ease::InQuad;
  Ease helpButtonEaseIn = Ease::OutQuad;
  Ref<GameObject> hintAmount, answerAmount;
  Ref<Animator> animRef;
  std::string attentionState = "Attention";
  bool helpBarShown = false;

  static void Describe(FieldSet& f);
  void Awake() override;

  void show() override;
  void hide() override;
  void showHint();
  void showAnswer();
  void OnAttentionAnimationComplete();

 private:
  Routine SlideIn();
  Routine AttentionAgain();
  RoutineId sliding_ = 0;
};

}  // namespace zv
