/*
 * Switches the shared hint bar, with a per-door flag deciding whether it stays hidden.
 */
#include "levels/toolkit/tutorial_hint_bar.hpp"

#include "economy/help_bar.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

void SetHintBarShown(bool shown) {
  if (HelpBar* bar = HelpBar::instance.get()) bar->gameObject().SetActive(shown);
}

void HintBarHold::PanelShown() const {
  if (!letIn_) SetHintBarShown(false);
}

void HintBarHold::LetIn() {
  // Set before showing, and nothing here clears it, so later PanelShown calls leave the bar alone.
  letIn_ = true;
  SetHintBarShown(true);
}

}  // namespace zv
