#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "gameplay/helper.hpp"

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
  // The panel is shown again by each run of the next-level routine, which
  // brings the hint bar with it: until the tip has let the bar in, every
  // showing of the panel holds it back.
  bool hintBarLetIn_ = false;
  Routine CheckCount(int opened);
};

}  // namespace zv
