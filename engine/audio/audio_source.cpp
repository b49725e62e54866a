/*
 * Drives one SoundPlayer from the component's scene fields. The player is made on first need and
 * dropped in OnDestroy; clips are fetched by name from the engine's audio system at each play.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/services.hpp"

namespace zv {

SoundPlayer& AudioSource::Player() {
  // `music` is read only when the player is created, so changing it later does not switch
  // channels; `loop` is passed on again by every Play.
  if (!player_) {
    AudioSystem& audio = engine().services().audio();
    player_ = std::make_unique<SoundPlayer>(
        audio, music ? SoundPlayer::Kind::kMusic : SoundPlayer::Kind::kEffects);
    player_->SetVolume(volume);
    player_->SetLoop(loop);
  }
  return *player_;
}

void AudioSource::Awake() {
  Player();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDestroy() {
  player_.reset();
}

void AudioSource::Play() {
  if (!clip) return;
  SoundPlayer& p = Player();
  p.SetLoop(loop);
  p.Play(engine().services().audio().Clip(clip.name));
}

void AudioSource::Stop() {
  if (player_) player_->Stop();
}

void AudioSource::PlayOneShot(const SoundRef& c) {
  if (!c) return;
  Player().PlayOneShot(engine().services().audio().Clip(c.name));
}

void AudioSource::SetVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  Player().SetVolume(volume);
}

}  // namespace zv
