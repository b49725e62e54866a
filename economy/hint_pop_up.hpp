#pragma once

#include "engine/time/routine.hpp"
#include "engine/tween/ease_field.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// The entrance and exit of the hint and answer pop-ups: the card grows from a
// speck while the screen behind dims, and shrinks away while it brightens.
class HintPopUp : public PopUp {
 public:
  static constexpr float kShownDim = 0.7f;
  static constexpr float kStartScale = 0.02f;
  static constexpr float kShrinkTime = 0.2f;

  Ref<GameObject> content;
  Ref<Image> bg;
  float PopUpTime = 0.3f;
  Ease easeIn = Ease::OutBack;
  Ease easeOut = Ease::InBack;

  static void Describe(FieldSet& f);
  void show() override;
  void hide() override;

 private:
  Routine DeactivateLater();
  void StopTweens();
  RoutineId leaving_ = 0;
};

}  // namespace zv
