#include "levels/anims/level_anims_31_to_40.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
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
  GameObject& tapped = kit::TappedControl(engine());
  const int n = kit::NumberOf(tapped);
  if (n == buttonCounter) {
    kit::PlayState(kit::AnimatorOf(*boxes.at(static_cast<std::size_t>(n - 1))), "LidOpen");
    ++buttonCounter;
    if (n == kLidOrderLength) {
      kit::Hide(tapped);
      for (int i = 0; i < kLidOrderLength - 1; ++i)
        kit::Hide(kit::Child(boxes.at(static_cast<std::size_t>(i)), 1));
    }
    return;
  }
  for (const Ref<GameObject>& box : boxes) {
    Animator& lid = kit::AnimatorOf(*box);
    if (kit::PlayingClip(lid) != kLidResting) kit::PlayState(lid, "LidClose");
  }
  buttonCounter = 1;
}

void LevelAnims31To40::OpenCodesheet() {
  kit::PlayState(codeSheetAnim, "CodeOpen");
}

void LevelAnims31To40::FlipCoin() {
  if (engine().services().prefs().GetInt(keys::kPlaySound, 0) == 1)
    audioSource->PlayOneShot(buttonClickClip);
  GameObject* coin = kit::TappedControl(engine()).parent();
  if (!coin) throw MissingReference("the tapped coin control has no coin above it");
  kit::Show(kit::Child(*coin, 0));
  StartCoroutine(TurnCoin(coin));
}

Routine LevelAnims31To40::TurnCoin(Ref<GameObject> coin) {
  co_await WaitForSeconds{kCoinFaceSeconds};
  const int n = kit::NumberOf(coin);
  if (n == coinCounter) {
    ++coinCounter;
    if (n == kCoinOrderLength) {
      for (const Ref<GameObject>& c : coins) kit::Hide(kit::Child(c, 1));
      codeText->text = kCoinCode;
    }
    co_return;
  }
  for (const Ref<GameObject>& c : coins) kit::Hide(kit::Child(c, 0));
  coinCounter = 1;
}

void LevelAnims31To40::SwapPositions() {
  GameObject& tapped = kit::TappedControl(engine());
  const int tile = kit::NumberOf(tapped);
  const int blank = kit::NumberOf(blankPos);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int number = kit::NumberOf(pieces[i]);
    if (number == tile) {
      pos1 = static_cast<int>(i);
    } else if (number == blank) {
      pos2 = static_cast<int>(i);
    }
  }
  pieces.at(static_cast<std::size_t>(pos2)) = &tapped;
  pieces.at(static_cast<std::size_t>(pos1)) = blankPos;
  const Vec3 tilePlace = tapped.position();
  tapped.SetPosition(blankPos->position());
  blankPos->SetPosition(tilePlace);
  HideSolvedRows();
}

// A row whose four tiles all stand in their own cells is hidden, on every move.
void LevelAnims31To40::HideSolvedRows() {
  for (int r = 0; r < kBoardRows; ++r) {
    int inPlace = 0;
    for (int c = 0; c < kBoardRowLength; ++c) {
      const int cell = r * kBoardRowLength + c;
      if (kit::NumberOf(pieces.at(static_cast<std::size_t>(cell))) == cell + 1) ++inPlace;
    }
    if (inPlace < kBoardRowLength) continue;
    for (int c = 0; c < kBoardRowLength; ++c)
      kit::Hide(pieces.at(static_cast<std::size_t>(r * kBoardRowLength + c)));
  }
}

}  // namespace zv
