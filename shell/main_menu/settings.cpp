/*
 * Links the settings panel to the sound controller in both directions. Volumes are read from the
 * controller's two players into the sliders, and slider changes go back through ChangeVolume,
 * which sets the player and stores the value. Without a controller the sliders stay as they are
 * and changes are dropped.
 */
#include "shell/main_menu/settings.hpp"

#include "engine/platform/open_url.hpp"
#include "shell/sound/music_controller.hpp"
#include "shell/ui/click_sound.hpp"

namespace zv {

void Settings::Describe(FieldSet& f) {
  f.field("musicSlider", &Settings::musicSlider)
      .field("soundSlider", &Settings::soundSlider)
      .field("privacyPolicyURL", &Settings::privacyPolicyURL)
      .field("supportURL", &Settings::supportURL)
      .op("OnSoundChange", &Settings::OnSoundChange)
      .op("OnVolumeChange", &Settings::OnVolumeChange)
      .op("OnCloseButtonPressed", &Settings::OnCloseButtonPressed)
      .op("OnPrivacyPolicyButtonPressed", &Settings::OnPrivacyPolicyButtonPressed)
      .op("OnSupportButtonPressed", &Settings::OnSupportButtonPressed);
}

void Settings::Start() {
  ShowVolumes();
}

// Reads the volumes again, so a reopened panel shows changes made while it was hidden.
void Settings::OnEnable() {
  ShowVolumes();
}

// The sliders show the players' volumes without storing them again.
void Settings::ShowVolumes() {
  MusicController* sound = MusicController::instance.get();
  if (!sound) return;
  if (sound->sfxSource && soundSlider)
    soundSlider->SetValueWithoutNotify(sound->sfxSource->GetVolume());
  if (sound->musicSource && musicSlider) {
    musicSlider->SetValueWithoutNotify(sound->musicSource->GetVolume());
  }
}

// The "sound" type reaches the effects player.
void Settings::OnSoundChange(float val) {
  if (MusicController* sound = MusicController::instance.get()) sound->ChangeVolume("sound", val);
}

// Despite its general name this changes the music only; effects go through OnSoundChange.
void Settings::OnVolumeChange(float val) {
  if (MusicController* sound = MusicController::instance.get()) sound->ChangeVolume("music", val);
}

void Settings::OnCloseButtonPressed() {
  PlayButtonClick();
  gameObject().SetActive(false);
}

void Settings::OnPrivacyPolicyButtonPressed() {
  PlayButtonClick();
  OpenURL(engine(), privacyPolicyURL);
}

void Settings::OnSupportButtonPressed() {
  PlayButtonClick();
  OpenURL(engine(), supportURL);
}

}  // namespace zv
