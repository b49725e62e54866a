/*
 * Puts the cleaned hint into the pop-up's text, at first from the running gameplay controller and
 * on UpdateHint from a new read of the level record.
 */
#include "economy/reveal_hint.hpp"

#include "gameplay/gameplay_controller.hpp"
#include "gameplay/level_reader.hpp"
#include "gameplay/level_text.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

void RevealHint::Describe(FieldSet& f) {
  f.field("hintText", &RevealHint::hintText)
      .op("UpdateHint", &RevealHint::UpdateHint)
      .op("CloseHint", &RevealHint::CloseHint);
}

void RevealHint::Awake() {
  if (!hintText) return;
  if (const GameplayController* level = GameplayController::instance.get())
    hintText->text = CleanLevelText(level->currentLevel.hint);
}

void RevealHint::UpdateHint() {
  if (!hintText) return;
  const auto record = LevelReader::Instance(engine())->ReadLevel();
  // When no record can be read the text is cleared, so a reused pop-up does not keep an earlier
  // hint.
  hintText->text = record ? CleanLevelText(record->hint) : "";
}

void RevealHint::CloseHint() {
  if (PopUp* pop = gameObject().GetComponentInParent<PopUp>()) pop->hide();
}

}  // namespace zv
