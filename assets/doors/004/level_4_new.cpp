/*
 * Plays the chest's lid and paper animations from handlers that Describe registers by name.
 * Opening the lid also starts a coroutine, so OpenLid returns at once while the uncovering follows
 * later.
 */
#include "assets/doors/004/level_4_new.hpp"

#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level4New::Describe(FieldSet& f) {
  f.field("box", &Level4New::box)
      .field("codeSheetAnim", &Level4New::codeSheetAnim)
      .op("OpenLid", &Level4New::OpenLid)
      .op("OpenCodesheet", &Level4New::OpenCodesheet)
      .op("ShowHelpButton", &Level4New::ShowHelpButton);
}

void Level4New::OnEnable() {
  hintBar_.PanelShown();
}

void Level4New::ShowHelpButton() {
  hintBar_.LetIn();
}

void Level4New::OpenLid() {
  kit::PlayState(kit::AnimatorOf(*box), "LidOpen");
  StartCoroutine(UncoverInside(box));
}

Routine Level4New::UncoverInside(Ref<GameObject> opened) {
  co_await WaitForSeconds{kLidSeconds};
  // The cover goes only after kLidSeconds, so the inside stays hidden during the first second of
  // the lid's opening.
  kit::Hide(kit::Child(opened, 2));
}

void Level4New::OpenCodesheet() {
  kit::PlayState(codeSheetAnim, "PaperOpen");
}

}  // namespace zv
