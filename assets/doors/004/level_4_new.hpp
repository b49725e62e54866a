#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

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
  // The panel is shown again by each run of the next-level routine, which
  // brings the hint bar with it: until the tip has let the bar in, every
  // showing of the panel holds it back.
  bool hintBarLetIn_ = false;
  Routine UncoverInside(Ref<GameObject> opened);
};

}  // namespace zv
