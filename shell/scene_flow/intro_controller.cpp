/*
 * Prepares the preferences and the level order in Awake, then waits out the intro and picks the
 * first scene. PlayGame relies on both the order and the progress being in place. It is also
 * exposed as an operation, so it can run without the wait.
 */
#include "shell/scene_flow/intro_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "services/notifications_daily.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/random_level.hpp"
#include "shell/scene_flow/scene_loader.hpp"

namespace zv {

void IntroController::Describe(FieldSet& f) {
  f.field("bgAnim", &IntroController::bgAnim)
      .field("audioSource", &IntroController::audioSource)
      .field("numpadClip", &IntroController::numpadClip)
      .field("doorOpenClip", &IntroController::doorOpenClip)
      .op("PlayGame", &IntroController::PlayGame)
      .op("SetNotify", &IntroController::SetNotify);
}

void IntroController::Awake() {
  PrefsStore& prefs = engine().services().prefs();
  // One key stands for both flags: once "Play Music" exists, neither is reset, which keeps the
  // player's choice across starts.
  if (!prefs.HasKey(keys::kPlayMusic)) {
    prefs.SetInt(keys::kPlayMusic, 1);
    prefs.SetInt(keys::kPlaySound, 1);
  }
  prefs.SetInt(keys::kShowInterstitial, 0);
  prefs.SetInt(keys::kCheckedForAppVersion, 0);
  prefs.SetInt(keys::kMaxLevelsSet, keys::kLevelCount);
  // Must come after "MaxLevelsSet" is written, because InitializeGame reads from it how many
  // indices to fill.
  RandomLevel::InitializeGame(prefs, engine().config().dataDir, engine().random());
  StartCoroutine(Intro());
}

Routine IntroController::Intro() {
  if (bgAnim) bgAnim->Play("ZoomIn");
  co_await WaitForSecondsRealtime{kIntroSeconds};
  PlayGame();
}

void IntroController::PlayGame() {
  SelectLevel::selectedLevel = engine().services().prefs().GetInt(keys::kMaxLevel);
  // Indices run from 0 to 239, so a progress of 240 means no level is left to open.
  if (SelectLevel::selectedLevel >= keys::kLevelCount) {
    SceneLoader::Go(engine(), "Level Menu");
    return;
  }
  const auto entry = RandomLevel::randomLevelOrder.find(SelectLevel::selectedLevel);
  if (entry == RandomLevel::randomLevelOrder.end()) {
    SceneLoader::Go(engine(), "Level Menu");
    return;
  }
  // Each gameplay scene holds a block of twelve: played level 30 gives 30 / 12 = 2, hence
  // "Gameplay2".
  SceneLoader::Go(engine(), "Gameplay" + std::to_string(entry->second / 12));
}

void IntroController::SetNotify() {
  zv::SetNotify(engine());
}

}  // namespace zv
