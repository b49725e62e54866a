#include "assets/doors/005/level_5_new.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level5New::Describe(FieldSet& f) {
  f.op("OpenLid", &Level5New::OpenLid)
      .op("OpenCodesheet", &Level5New::OpenCodesheet)
      .op("ShowHelpButton", &Level5New::ShowHelpButton);
}

void Level5New::OnEnable() {
  hintBar_.PanelShown();
}

void Level5New::ShowHelpButton() {
  hintBar_.LetIn();
}

void Level5New::OpenLid() {
  box = kit::TappedControl(engine()).parent();
  if (!box) throw MissingReference("the tapped lid has no box above it");
  kit::PlayState(kit::AnimatorOf(*box), "LidOpen");
  StartCoroutine(UncoverInside(box));
}

// The box is the one whose lid was tapped, even when another lid is tapped
// before this one has finished opening.
Routine Level5New::UncoverInside(Ref<GameObject> opened) {
  co_await WaitForSeconds{kLidSeconds};
  kit::Hide(kit::Child(opened, 2));
}

void Level5New::OpenCodesheet() {
  GameObject* holder = kit::TappedControl(engine()).parent();
  if (!holder) throw MissingReference("the tapped note has no box above it");
  codeSheetAnim = &kit::AnimatorOf(kit::Child(*holder, 1));
  kit::PlayState(codeSheetAnim, "OpenInPlace");
}

}  // namespace zv
