/*
 * Runs a rating dialog and keeps the stored mark that tells whether the game counts as rated.
 * Awake creates that mark, ShowRate opens the dialog, and Rate or Later closes it.
 */
#include "economy/rate_app_controller.hpp"

#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/platform/open_url.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

Ref<RateAppController> RateAppController::instance;

void RateAppController::Describe(FieldSet& f) {
  f.field("rateCanvas", &RateAppController::rateCanvas)
      .field("storeURL", &RateAppController::storeURL)
      .op("ShowRate", &RateAppController::ShowRate)
      .op("Rate", &RateAppController::Rate)
      .op("Later", &RateAppController::Later);
}

void RateAppController::Awake() {
  ClaimSceneInstance(instance, this);
  PrefsStore& prefs = engine().services().prefs();
  // Tests that the key exists, not its value: a stored 0 or 1 both mean the setup has been done,
  // so a later start does not reset a rating to 0.
  if (prefs.HasKey(keys::kAppRated)) return;
  prefs.SetInt(keys::kRateNumber, 1);
  prefs.SetInt(keys::kAppRated, 0);
}

void RateAppController::ShowRate() {
  if (rateCanvas) rateCanvas->SetActive(true);
}

void RateAppController::Rate() {
  OpenURL(engine(), storeURL);
  if (rateCanvas) rateCanvas->SetActive(false);
  // RateEntry polls this mark and takes its entry off screen once it reads 1.
  engine().services().prefs().SetInt(keys::kAppRated, 1);
  Wallet::Add(engine(), kRatingCoins);
}

void RateAppController::Later() {
  if (rateCanvas) rateCanvas->SetActive(false);
}

}  // namespace zv
