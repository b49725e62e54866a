/*
 * A tap plays the click, shows the piece's face and starts a routine that counts the piece after a
 * short wait, so even a piece out of turn is seen first.
 */
#include "assets/doors/042/level_42.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "levels/toolkit/puzzle_steps.hpp"
#include "levels/toolkit/toolkit.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

void Level42::Describe(FieldSet& f) {
  f.field("coins", &Level42::coins)
      .field("codeText", &Level42::codeText)
      .field("audioSource", &Level42::audioSource)
      .field("buttonClickClip", &Level42::buttonClickClip)
      .op("FlipCoin", &Level42::FlipCoin);
}

void Level42::FlipCoin() {
  // A sound setting that was never stored reads as 0, which means silent.
  if (engine().services().prefs().GetInt(keys::kPlaySound, 0) == 1)
    audioSource->PlayOneShot(buttonClickClip);
  GameObject* coin = kit::TappedControl(engine()).parent();
  if (!coin) throw MissingReference("the tapped piece's control has no piece above it");
  kit::Show(kit::Child(*coin, 0));
  StartCoroutine(CountAfterFace(coin));
}

Routine Level42::CountAfterFace(Ref<GameObject> coin) {
  co_await WaitForSeconds{kFaceSeconds};
  // `coinCounter` is handed over after the wait, so a tap is judged by the progress at that
  // moment.
  kit::CountCoin(coins, *coin, coinCounter, kOrderLength, codeText, kCode);
}

}  // namespace zv
