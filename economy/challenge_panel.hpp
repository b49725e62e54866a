#pragma once

#include "engine/core/fields.hpp"
#include "engine/tween/ease_field.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

// Announces the challenge of the run: from this level on, every completed
// level counts towards the challenge reward. Its one button goes on.
class ChallengePanel : public PopUp {
 public:
  float animationTime = 0.4f;
  Ease easeIn = Ease::OutCubic;

  static void Describe(FieldSet& f);
  void Start() override { show(); }

  void show() override;
  void hide() override;
  void LoadNext();

 private:
  Routine NextLevel();
};

}  // namespace zv
