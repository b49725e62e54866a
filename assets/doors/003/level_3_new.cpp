#include "assets/doors/003/level_3_new.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "levels/toolkit/tutorial_hint_bar.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

void Level3New::Describe(FieldSet& f) {
  f.field("helper", &Level3New::helper)
      .op("OpenCodesheet", &Level3New::OpenCodesheet)
      .op("ShowHelpButton", &Level3New::ShowHelpButton);
}

void Level3New::OnEnable() {
  if (!hintBarLetIn_) SetHintBarShown(false);
}

void Level3New::ShowHelpButton() {
  if (MusicController* music = MusicController::instance.get()) music->PlaySoundButtonClick();
  hintBarLetIn_ = true;
  SetHintBarShown(true);
}

void Level3New::OpenCodesheet() {
  GameObject* note = kit::TappedControl(engine()).parent();
  if (!note) throw MissingReference("the tapped note has no note above it");
  codeSheetAnim = &kit::AnimatorOf(kit::Child(*note, 1));
  ++sheetOpenCount;
  kit::PlayState(codeSheetAnim, "OpenInPlace");
  StartCoroutine(CheckCount());
}

// The count is read a second after each tap, so a tap within that second that
// goes past four keeps the tip away.
Routine Level3New::CheckCount() {
  co_await WaitForSeconds{kCountCheckSeconds};
  if (sheetOpenCount != kSheetsToOpen) co_return;
  co_await WaitForSeconds{kTipDelaySeconds};
  if (Helper* h = helper.get()) h->ActivateHelper(1);
  SetHintBarShown(false);
}

}  // namespace zv
