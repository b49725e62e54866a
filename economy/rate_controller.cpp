/*
 * Turns a tap on a star into a rating and decides what follows. Rate finds the tapped star by its
 * object name, colours the row up to it, and then either closes the prompt or swaps the star panel
 * for the rate-us panel. From there RateUs stores the rated mark, opens the store page and picks
 * the scene to return to.
 */
#include "economy/rate_controller.hpp"

#include <charconv>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/open_url.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/event_system.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/random_level.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

namespace {

// Turns a played level into a scene number by integer division: levels 0 to 11 give 0, and level
// 25 gives 25 / 12 = 2, the scene "Gameplay2".
constexpr int kLevelsPerScene = 12;

// The number a tapped star is named by; 0 for anything else.
int TappedStar(Engine& engine) {
  const GameObject* tapped = engine.services().events().currentSelected();
  if (!tapped) return 0;
  const std::string& name = tapped->name();
  int n = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name has to be a number: "3" gives 3, while "3a" stops before its end and gives 0.
  if (ec != std::errc{} || end != name.data() + name.size()) return 0;
  return n >= 1 && n <= RateController::kStars ? n : 0;
}

}  // namespace

void RateController::Describe(FieldSet& f) {
  f.field("rate1", &RateController::rate1)
      .field("rate2", &RateController::rate2)
      .field("rate3", &RateController::rate3)
      .field("rate4", &RateController::rate4)
      .field("rate5", &RateController::rate5)
      .field("starPanel", &RateController::starPanel)
      .field("ratePanel", &RateController::ratePanel)
      .field("storeURL", &RateController::storeURL)
      .op("Rate", &RateController::Rate)
      .op("CloseRate", &RateController::CloseRate)
      .op("RateUs", &RateController::RateUs)
      .op("TryAgain", &RateController::TryAgain);
}

// There is no range check, so `n` must be 1 to 5. Rate keeps to this because TappedStar returns 0
// for anything outside that range and Rate stops there.
Image* RateController::Star(int n) const {
  const Ref<Image>* stars[kStars] = {&rate1, &rate2, &rate3, &rate4, &rate5};
  return stars[n - 1]->get();
}

void RateController::Rate() {
  const int n = TappedStar(engine());
  if (n == 0) return;
  // A tap on star 3 colours stars 1, 2 and 3.
  for (int i = 1; i <= n; ++i) {
    if (Image* star = Star(i)) star->color = Color::Yellow();
  }
  if (n < kStars) {
    CloseRate();
    return;
  }
  if (starPanel) starPanel->SetActive(false);
  if (ratePanel) ratePanel->SetActive(true);
  // A sound setting that was never stored reads as 0, so no clap is played.
  if (engine().services().prefs().GetInt(keys::kPlaySound, 0) == 1) {
    if (MusicController* m = MusicController::instance.get()) m->PlayClapSound();
  }
}

void RateController::CloseRate() {
  // The prompt stays up for another 0.2 seconds, which leaves the newly coloured stars in view
  // before it goes.
  Invoke([this] { gameObject().SetActive(false); }, kCloseDelay);
}

void RateController::RateUs() {
  engine().services().prefs().SetInt(keys::kAppRated, 1);
  OpenURL(engine(), storeURL);
  const int level = SelectLevel::selectedLevel;
  const auto entry = RandomLevel::randomLevelOrder.find(level);
  // The scene is worked out from the level the order maps to, not from the menu position. A
  // position without an entry has no such level and goes to the level menu, as do positions from
  // 150 on; `entry` is read only after this test.
  if (level >= kLevelMenuFrom || entry == RandomLevel::randomLevelOrder.end()) {
    SceneLoader::Go(engine(), "Level Menu");
    return;
  }
  SceneLoader::Go(engine(), "Gameplay" + std::to_string(entry->second / kLevelsPerScene));
}

void RateController::TryAgain() {
  engine().LoadScene("Rate");
}

}  // namespace zv
