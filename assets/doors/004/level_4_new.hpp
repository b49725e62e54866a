#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "levels/toolkit/tutorial_hint_bar.hpp"

namespace zv {

// The second tutorial door: a chest whose lid opens on a folded paper with the
// code. Its tip introduces the hint bar, which comes in when the tip is read.
class Level4New : public Component {
 public:
  static constexpr float kLidSeconds = 1.0f;

  Ref<GameObject> box;  // child 2 covers the inside until the lid is up
  Ref<Animator> codeSheetAnim;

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
