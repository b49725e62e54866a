#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/tween/ease_field.hpp"

namespace zv {

// The main menu: play, settings, the language chooser, the quit dialog, the
// links, the leaderboard and the cross-promotion screen, and the update notice.
class SelectOption : public Component {
 public:
  static Ref<SelectOption> instance;
  static constexpr int ID_NOTIFY_PLAY_GAME1 = 1;
  static constexpr int ID_NOTIFY_PLAY_GAME2 = 2;
  static constexpr int ID_NOTIFY_PLAY_GAME3 = 3;
  static constexpr int kLanguageSetMark = 123;
  static constexpr float kFadeSeconds = 0.1f;
  static constexpr float kUpdateCheckSeconds = 2.0f;
  static constexpr float kSettingsDim = 0.78f;
  static constexpr float kSettingsFromScale = 0.2f;
  static constexpr float kSettingsShrinkSeconds = 0.2f;

  Ref<GameObject> faderImage;
  Ref<GameObject> notificationPanel;
  Ref<GameObject> languagePanel;
  Ref<GameObject> quitPanel;
  Ref<GameObject> SettingsPanel;
  Ref<GameObject> settingsRect;
  Ease settingPopUpInEase = Ease::OutBack;
  Ease settingPopUpOutEase = Ease::InBack;
  float settingPopUpAnimTime = 0.3f;
  std::string privacyPolicyURL, supportURL;
  std::string instagramURL, facebookURL, youtubeURL, storeURL;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Update() override;

  void PlayGame();
  void QuitYes();
  void QuitNo();
  void ExitGame();
  void GoToMoreGames();
  void OpenLeaderboard();
  void OpenSettings();
  void CloseSettingsPanel();
  void ShowLanguagePanel();
  void CloseLanguagePanel();
  void GoToInstagram();
  void GoToFacebook();
  void GoToYoutube();
  void OnPrivacyPolicyButtonPressed();
  void OnSupportButtonPressed();
  void ShowNotificationUpdatePanel();
  void UpdateApp();
  void Later();
  void CheckForUpdate();
  // Sets up the daily reminders; for a control of the scene to call.
  void SetNotify();

 private:
  Routine Fade();
  Routine UpdateCheck();
};

}  // namespace zv
