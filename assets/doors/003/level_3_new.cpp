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
  hintBar_.PanelShown();
}

void Level3New::ShowHelpButton() {
  if (MusicController* music = MusicController::instance.get()) music->PlaySoundButtonClick();
  hintBar_.LetIn();
}

void Level3New::OpenCodesheet() {
  GameObject* note = kit::TappedControl(engine()).parent();
  if (!note) throw MissingReference("the tapped note has no note above it");
  codeSheetAnim = &kit::AnimatorOf(kit::Child(*note, 1));
  // An open note stays open: tapping it again must not count as another note,
  // or one note tapped four times would claim all four digits.
  kit::Disable(kit::TappedControl(engine()));
  ++sheetOpenCount;
  kit::PlayState(codeSheetAnim, "OpenInPlace");
  StartCoroutine(CheckCount(sheetOpenCount));
}

// Only the tap that opened the fourth note brings the tip, once, however
// quickly the notes were opened.
Routine Level3New::CheckCount(int opened) {
  co_await WaitForSeconds{kCountCheckSeconds};
  if (opened != kSheetsToOpen) co_return;
  co_await WaitForSeconds{kTipDelaySeconds};
  if (Helper* h = helper.get()) h->ActivateHelper(1);
  SetHintBarShown(false);
}

}  // namespace zv
