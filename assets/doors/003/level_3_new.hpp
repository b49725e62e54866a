#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "gameplay/helper.hpp"
#include "levels/toolkit/tutorial_hint_bar.hpp"

namespace zv {

// The first tutorial door: notes that open in place, each with a digit. Once
// four notes have been opened the second tip explains the keypad; the hint bar
// stays away until the player has read it.
class Level3New : public Component {
 public:
  static constexpr int kSheetsToOpen = 4;
  static constexpr float kCountCheckSeconds = 1.0f;
  static constexpr float kTipDelaySeconds = 0.5f;

  Ref<Animator> codeSheetAnim;  // the note opened last
  int sheetOpenCount = 0;       // notes opened: an open note takes no more taps
  Ref<Helper> helper;

  static void Describe(FieldSet& f);
  void OnEnable() override;

  void OpenCodesheet();
  void ShowHelpButton();

 private:
  HintBarHold hintBar_;
  Routine CheckCount(int opened);
};

}  // namespace zv
