#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// The game's music and its common sound effects, on two players. One instance
// lives for the whole run; its volumes come from the store and the sliders.
class MusicController : public Component {
 public:
  static Ref<MusicController> instance;

  Ref<AudioSource> sfxSource;
  Ref<AudioSource> musicSource;
  SoundRef music;
  SoundRef buttonClick, coinClip, clapSound, keypadSound, doorOpen;

  static void Describe(FieldSet& f);
  void Awake() override;

  void PlaySoundButtonClick() { PlayEffect(buttonClick); }
  void PlaySoundCoin() { PlayEffect(coinClip); }
  void PlayClapSound() { PlayEffect(clapSound); }
  void PlayDoorOpenSound() { PlayEffect(doorOpen); }
  void PlayKeypadSound() { PlayEffect(keypadSound); }
  void PlayMusic();
  void StopMusic();
  bool IsMusicOn() const;
  void PlayBackgroundMusic(bool value);
  // `audioType` "music" or "sound"; anything else changes nothing.
  void ChangeVolume(const std::string& audioType, float vol);
  // Bound to the sliders, which pass only their value.
  void ChangeMusicVolume(float vol) { ChangeVolume("music", vol); }
  void ChangeSoundVolume(float vol) { ChangeVolume("sound", vol); }

 private:
  void PlayEffect(const SoundRef& clip);
};

}  // namespace zv
