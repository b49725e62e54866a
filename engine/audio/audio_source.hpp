#pragma once

#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// A sound player on a screen object: a clip with looping and volume from the
// scene, played at start when `playOnAwake`.
class AudioSource : public Component {
 public:
  SoundRef clip;
  bool loop = false;
  bool playOnAwake = false;
  bool music = false;  // streams through the mixer's music channel
  float volume = 1.0f;

  static void Describe(FieldSet& f) {
    f.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("music", &AudioSource::music)
        .field("volume", &AudioSource::volume)
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Play();
  void Stop();
  void PlayOneShot(const SoundRef& clip);
  bool isPlaying() const { return player_ && player_->isPlaying(); }
  float GetVolume() const { return volume; }
  void SetVolume(float v);

 private:
  SoundPlayer& Player();
  std::unique_ptr<SoundPlayer> player_;
};

}  // namespace zv
