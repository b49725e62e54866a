/*
 * Hands each door's tap to a shared toolkit step together with the state that step works on. Lid
 * and coin progress live in separate counters, so the two orders do not disturb each other. A coin
 * tap works in two parts: the face shows at once, and the count follows after a short wait.
 */
#include "levels/anims/level_anims_31_to_40.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void LevelAnims31To40::Describe(FieldSet& f) {
  f.field("boxes", &LevelAnims31To40::boxes)
      .field("coins", &LevelAnims31To40::coins)
      .field("codeSheetAnim", &LevelAnims31To40::codeSheetAnim)
      .field("codeText", &LevelAnims31To40::codeText)
      .field("blankPos", &LevelAnims31To40::blankPos)
      .field("pieces", &LevelAnims31To40::pieces)
      .field("audioSource", &LevelAnims31To40::audioSource)
      .field("buttonClickClip", &LevelAnims31To40::buttonClickClip)
      .op("OpenLid", &LevelAnims31To40::OpenLid)
      .op("OpenCodesheet", &LevelAnims31To40::OpenCodesheet)
      .op("FlipCoin", &LevelAnims31To40::FlipCoin)
      .op("SwapPositions", &LevelAnims31To40::SwapPositions);
}

void LevelAnims31To40::OpenLid() {
  kit::StepLidOrder(boxes, kit::TappedControl(engine()), buttonCounter, kLidOrderLength,
                    kLidResting);
}

void LevelAnims31To40::OpenCodesheet() {
  kit::PlayState(codeSheetAnim, "CodeOpen");
}

void LevelAnims31To40::FlipCoin() {
  // A setting that was never stored reads as 0, which means silence.
  if (engine().services().prefs().GetInt(keys::kPlaySound, 0) == 1)
    audioSource->PlayOneShot(buttonClickClip);
  // The tap target is a child of the coin, so the numbered coin object is one step up.
  GameObject* coin = kit::TappedControl(engine()).parent();
  if (!coin) throw MissingReference("the tapped coin control has no coin above it");
  kit::Show(kit::Child(*coin, 0));
  StartCoroutine(TurnCoin(coin));
}

// The reference is taken by value so that the coroutine holds its own copy across the wait.
Routine LevelAnims31To40::TurnCoin(Ref<GameObject> coin) {
  // Leaves the flipped face visible for 0.2 seconds before CountCoin judges the order.
  co_await WaitForSeconds{kCoinFaceSeconds};
  kit::CountCoin(coins, *coin, coinCounter, kCoinOrderLength, codeText, kCoinCode);
}

void LevelAnims31To40::SwapPositions() {
  // The swap must come first, since the row check below looks at the pieces as they stand after
  // this move.
  kit::SwapWithBlank(pieces, kit::TappedControl(engine()), *blankPos, pos1, pos2);
  // Checked on every move, so a row that was already taken off is hidden again.
  kit::HideSolvedRows(pieces, kBoardRows, kBoardRowLength);
}

}  // namespace zv
