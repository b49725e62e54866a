/*
 * Runs the main menu's buttons, panels and links. Awake prepares the saved values, claims the
 * shared instance, starts the opening fade and requests an ad for a later exit. After that the
 * work is driven by button handlers and by the back key, which Update polls. Panels are shown by
 * switching objects on and off, and the settings panel also animates through the shared tween
 * runner. Object references may be empty, so handlers test them before use.
 */
#include "shell/main_menu/select_option.hpp"

#include <spdlog/spdlog.h>

#include "ads/ad_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/open_url.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_runner.hpp"
#include "engine/ui/graphic.hpp"
#include "services/leaderboard_controller.hpp"
#include "services/notifications_daily.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/random_level.hpp"
#include "shell/scene_flow/scene_loader.hpp"
#include "shell/ui/click_sound.hpp"

namespace zv {

// Shared access point for other code, such as the entrance animation, which starts the game
// through it; test it for null first.
Ref<SelectOption> SelectOption::instance;

void SelectOption::Describe(FieldSet& f) {
  // These strings are the registered names of the fields and operations. They do not follow a
  // renamed member, so change both with care.
  f.field("faderImage", &SelectOption::faderImage)
      .field("notificationPanel", &SelectOption::notificationPanel)
      .field("languagePanel", &SelectOption::languagePanel)
      .field("quitPanel", &SelectOption::quitPanel)
      .field("SettingsPanel", &SelectOption::SettingsPanel)
      .field("settingPopUpInEase", &SelectOption::settingPopUpInEase)
      .field("settingPopUpOutEase", &SelectOption::settingPopUpOutEase)
      .field("settingPopUpAnimTime", &SelectOption::settingPopUpAnimTime)
      .field("privacyPolicyURL", &SelectOption::privacyPolicyURL)
      .field("supportURL", &SelectOption::supportURL)
      .field("instagramURL", &SelectOption::instagramURL)
      .field("facebookURL", &SelectOption::facebookURL)
      .field("youtubeURL", &SelectOption::youtubeURL)
      .field("storeURL", &SelectOption::storeURL)
      .op("PlayGame", &SelectOption::PlayGame)
      .op("QuitYes", &SelectOption::QuitYes)
      .op("QuitNo", &SelectOption::QuitNo)
      .op("ExitGame", &SelectOption::ExitGame)
      .op("GoToMoreGames", &SelectOption::GoToMoreGames)
      .op("OpenLeaderboard", &SelectOption::OpenLeaderboard)
      .op("OpenSettings", &SelectOption::OpenSettings)
      .op("CloseSettingsPanel", &SelectOption::CloseSettingsPanel)
      .op("ShowLanguagePanel", &SelectOption::ShowLanguagePanel)
      .op("CloseLanguagePanel", &SelectOption::CloseLanguagePanel)
      .op("GoToInstagram", &SelectOption::GoToInstagram)
      .op("GoToFacebook", &SelectOption::GoToFacebook)
      .op("GoToYoutube", &SelectOption::GoToYoutube)
      .op("OnPrivacyPolicyButtonPressed", &SelectOption::OnPrivacyPolicyButtonPressed)
      .op("OnSupportButtonPressed", &SelectOption::OnSupportButtonPressed)
      .op("ShowNotificationUpdatePanel", &SelectOption::ShowNotificationUpdatePanel)
      .op("UpdateApp", &SelectOption::UpdateApp)
      .op("Later", &SelectOption::Later)
      .op("CheckForUpdate", &SelectOption::CheckForUpdate)
      .op("SetNotify", &SelectOption::SetNotify);
}

void SelectOption::Awake() {
  PrefsStore& prefs = engine().services().prefs();
  // Written only when the key is absent, so an existing value survives later visits to the menu.
  if (!prefs.HasKey(keys::kLanguageSet)) prefs.SetInt(keys::kLanguageSet, kLanguageSetMark);
  ClaimSceneInstance(instance, this);
  // Seeds progress at level 0 on a first run without touching a player's stored progress.
  if (!prefs.HasKey(keys::kMaxLevel)) prefs.SetInt(keys::kMaxLevel, 0);
  StartCoroutine(Fade());
  // Loaded while the player is on the menu, so that it is there if they leave.
  if (AdManager* ads = AdManager::Instance.get()) ads->RequestInterstitialVideo();
  // The first child is the part that scales, while the panel itself fades. Without a child
  // settingsRect is not set here, and opening or closing settings does nothing beyond the click.
  if (SettingsPanel && !SettingsPanel->children().empty()) {
    settingsRect = SettingsPanel->children().front().get();
  }
}

Routine SelectOption::Fade() {
  if (faderImage) {
    if (auto* anim = faderImage->GetComponent<Animator>()) anim->Play("Fader");
  }
  co_await WaitForSeconds{kFadeSeconds};
  // The fader is switched off after kFadeSeconds, whether or not its animation has finished. It is
  // tested again because the object may have gone during the wait.
  if (faderImage) faderImage->SetActive(false);
  PrefsStore& prefs = engine().services().prefs();
  // The stored mark keeps the check from running again on later visits to the menu.
  if (prefs.GetInt(keys::kCheckedForAppVersion) == 0) {
    CheckForUpdate();
    prefs.SetInt(keys::kCheckedForAppVersion, 1);
  }
}

void SelectOption::CheckForUpdate() {
  StartCoroutine(UpdateCheck());
}

// The check has nothing to ask yet: the notice comes only when a push message
// asks for it.
Routine SelectOption::UpdateCheck() {
  co_await WaitForSecondsRealtime{kUpdateCheckSeconds};
}

void SelectOption::Update() {
  // The back key quits directly, without the quit panel or the exit ad.
  if (engine().services().input().GetBackKeyDown()) ExitGame();
}

// Starts the level stored as the player's furthest. The level number is looked up in
// randomLevelOrder, and the mapped value decides which gameplay scene is loaded.
void SelectOption::PlayGame() {
  PlayButtonClick();
  SelectLevel::selectedLevel = engine().services().prefs().GetInt(keys::kMaxLevel);
  const auto entry = RandomLevel::randomLevelOrder.find(SelectLevel::selectedLevel);
  // Past the last level, or with no entry in the order, the player gets the level menu instead.
  // This test must come before entry is read, since an end iterator cannot be dereferenced.
  if (SelectLevel::selectedLevel >= keys::kLevelCount ||
      entry == RandomLevel::randomLevelOrder.end()) {
    SceneLoader::Go(engine(), "Level Menu");
    return;
  }
  // Integer division puts twelve consecutive mapped values in one scene: 0 to 11 load "Gameplay0",
  // and 30 loads "Gameplay2".
  SceneLoader::Go(engine(), "Gameplay" + std::to_string(entry->second / 12));
}

// With the exit ad loaded, it shows and its close ends the app; without one the
// app ends at once, so that "Yes" never leaves the player where they were.
void SelectOption::QuitYes() {
  PlayButtonClick();
  AdManager* ads = AdManager::Instance.get();
  if (ads && ads->isInterstitialVideoAvailable()) {
    ads->ShowInterstitialVideo();
    // Returning here keeps the app running while the ad is on screen.
    return;
  }
  ExitGame();
}

void SelectOption::QuitNo() {
  PlayButtonClick();
  if (quitPanel) quitPanel->SetActive(false);
}

void SelectOption::ExitGame() {
  spdlog::info("main menu: quit");
  engine().Quit();
}

void SelectOption::GoToMoreGames() {
  PlayButtonClick();
  // The scene is optional, so its presence is tested before loading; without it the player stays
  // on the menu.
  if (!engine().SceneExists("More Games")) {
    spdlog::info("main menu: no \"More Games\" scene in this build");
    return;
  }
  engine().LoadScene("More Games");
}

void SelectOption::OpenLeaderboard() {
  // Without a leaderboard controller the button does nothing.
  if (LeaderboardController* board = LeaderboardController::instance.get()) {
    board->OpenLeaderBoardsScore();
  }
}

void SelectOption::OpenSettings() {
  PlayButtonClick();
  if (!SettingsPanel || !settingsRect) return;
  TweenRunner& tweens = engine().services().tweens();
  // Running tweens on both objects are stopped first, so that an unfinished close does not pull
  // against the opening.
  tweens.Kill(settingsRect.get());
  tweens.Kill(SettingsPanel.get());
  // The small scale and zero alpha are set before the panel is activated, so it does not appear at
  // full size for a moment.
  settingsRect->SetLocalScale({kSettingsFromScale, kSettingsFromScale, 0});
  if (auto* dim = SettingsPanel->GetComponent<Graphic>()) dim->SetAlpha(0);
  SettingsPanel->SetActive(true);
  // With the default time, the background fades from 0 to 0.78 while the content grows from 0.2 to
  // full size, both over 0.3 seconds.
  FadeTo(tweens, *SettingsPanel, kSettingsDim, settingPopUpAnimTime);
  ScaleTo(tweens, *settingsRect, {1, 1, 1}, settingPopUpAnimTime).SetEase(settingPopUpInEase);
}

void SelectOption::CloseSettingsPanel() {
  PlayButtonClick();
  if (!SettingsPanel || !settingsRect) return;
  TweenRunner& tweens = engine().services().tweens();
  tweens.Kill(settingsRect.get());
  tweens.Kill(SettingsPanel.get());
  // The content shrinks in 0.2 seconds, inside the background's default fade of 0.3.
  ScaleTo(tweens, *settingsRect, {0, 0, 0}, kSettingsShrinkSeconds).SetEase(settingPopUpOutEase);
  FadeTo(tweens, *SettingsPanel, 0, settingPopUpAnimTime);
  // The panel is switched off only once the fade time has passed; doing it at once would hide the
  // animation. The callback holds its own reference and tests it, as the panel may be gone by
  // then.
  Invoke(
      [panel = SettingsPanel] {
        if (panel) panel->SetActive(false);
      },
      settingPopUpAnimTime);
}

void SelectOption::ShowLanguagePanel() {
  PlayButtonClick();
  if (languagePanel) languagePanel->SetActive(true);
}

void SelectOption::CloseLanguagePanel() {
  PlayButtonClick();
  if (languagePanel) languagePanel->SetActive(false);
}

// The three social links open without the click sound, unlike the privacy and support buttons.
void SelectOption::GoToInstagram() {
  OpenURL(engine(), instagramURL);
}

void SelectOption::GoToFacebook() {
  OpenURL(engine(), facebookURL);
}

void SelectOption::GoToYoutube() {
  OpenURL(engine(), youtubeURL);
}

void SelectOption::OnPrivacyPolicyButtonPressed() {
  PlayButtonClick();
  OpenURL(engine(), privacyPolicyURL);
}

void SelectOption::OnSupportButtonPressed() {
  PlayButtonClick();
  OpenURL(engine(), supportURL);
}

void SelectOption::ShowNotificationUpdatePanel() {
  // Only shows the notice; UpdateApp and Later are the two ways to close it.
  if (notificationPanel) notificationPanel->SetActive(true);
}

void SelectOption::UpdateApp() {
  OpenURL(engine(), storeURL);
  // The notice closes whether or not the link could be opened.
  if (notificationPanel) notificationPanel->SetActive(false);
}

void SelectOption::SetNotify() {
  // The zv:: prefix is required: inside the class, a plain SetNotify would name this member, which
  // takes no engine.
  zv::SetNotify(engine());
}

void SelectOption::Later() {
  if (notificationPanel) notificationPanel->SetActive(false);
}

}  // namespace zv
