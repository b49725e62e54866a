/*
 * Drives the music player and the effects player and keeps their settings in the preferences.
 * Awake claims the single instance and restores the stored volumes. Later changes pass through
 * ChangeVolume, which updates player and store together, so the next start finds them. The players
 * are optional: without one, its sounds are skipped.
 */
#include "shell/sound/music_controller.hpp"

#include "engine/core/services.hpp"
#include "engine/core/singleton.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "shell/save/pref_keys.hpp"

namespace zv {

Ref<MusicController> MusicController::instance;

void MusicController::Describe(FieldSet& f) {
  f.field("sfxSource", &MusicController::sfxSource)
      .field("musicSource", &MusicController::musicSource)
      .field("music", &MusicController::music)
      .field("buttonClick", &MusicController::buttonClick)
      .field("coinClip", &MusicController::coinClip)
      .field("clapSound", &MusicController::clapSound)
      .field("keypadSound", &MusicController::keypadSound)
      .field("doorOpen", &MusicController::doorOpen)
      .op("PlaySoundButtonClick", &MusicController::PlaySoundButtonClick)
      .op("PlaySoundCoin", &MusicController::PlaySoundCoin)
      .op("PlayClapSound", &MusicController::PlayClapSound)
      .op("PlayDoorOpenSound", &MusicController::PlayDoorOpenSound)
      .op("PlayKeypadSound", &MusicController::PlayKeypadSound)
      .op("PlayMusic", &MusicController::PlayMusic)
      .op("StopMusic", &MusicController::StopMusic)
      .op("PlayBackgroundMusic", &MusicController::PlayBackgroundMusic)
      .op("ChangeMusicVolume", &MusicController::ChangeMusicVolume)
      .op("ChangeSoundVolume", &MusicController::ChangeSoundVolume);
}

void MusicController::Awake() {
  // An instance that fails to claim the slot stops here and leaves its players' volumes alone.
  if (!ClaimPersistentInstance(instance, this)) return;
  PrefsStore& prefs = engine().services().prefs();
  // Full volume applies until the player has stored one.
  if (sfxSource) sfxSource->SetVolume(prefs.GetFloat(keys::kSfxVolume, 1.0f));
  if (musicSource) musicSource->SetVolume(prefs.GetFloat(keys::kMusicVolume, 1.0f));
}

void MusicController::PlayEffect(const SoundRef& clip) {
  if (sfxSource) sfxSource->PlayOneShot(clip);
}

void MusicController::PlayMusic() {
  if (musicSource) musicSource->Play();
}

void MusicController::StopMusic() {
  if (musicSource) musicSource->Stop();
}

bool MusicController::IsMusicOn() const {
  // A missing player counts as music off.
  return musicSource && musicSource->isPlaying();
}

// Stores the choice as well as acting on it, whereas PlayMusic and StopMusic leave the stored flag
// untouched.
void MusicController::PlayBackgroundMusic(bool value) {
  engine().services().prefs().SetInt(keys::kPlayMusic, value ? 1 : 0);
  value ? PlayMusic() : StopMusic();
}

void MusicController::ChangeVolume(const std::string& audioType, float vol) {
  // The volume is stored even when the player is missing. The type names are not the keys: "sound"
  // is saved under "sfx".
  PrefsStore& prefs = engine().services().prefs();
  if (audioType == "music") {
    if (musicSource) musicSource->SetVolume(vol);
    prefs.SetFloat(keys::kMusicVolume, vol);
  } else if (audioType == "sound") {
    if (sfxSource) sfxSource->SetVolume(vol);
    prefs.SetFloat(keys::kSfxVolume, vol);
  }
}

}  // namespace zv
