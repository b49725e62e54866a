#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "levels/toolkit/tutorial_hint_bar.hpp"

namespace zv {

// The third tutorial door: several boxes, each opened by its own lid and each
// holding a note that opens in place. The hint bar waits for the tip.
class Level5New : public Component {
 public:
  static constexpr float kLidSeconds = 1.0f;

  Ref<GameObject> box;          // the box opened last; child 2 covers its inside
  Ref<Animator> codeSheetAnim;  // the note opened last

  static void Describe(FieldSet& f);
  void OnEnable() override;

  void OpenLid();
  void OpenCodesheet();
  void ShowHelpButton();

 private:
  HintBarHold hintBar_;
  Routine UncoverInside(Ref<GameObject> opened);
};

}  // namespace zv
