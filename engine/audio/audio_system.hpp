#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/sound_clip.hpp"

namespace zv {

class MixerDevice;

// Owns the sound output and the clips. With no output device (asked for none,
// or none could be opened) it runs silent: every call still works and costs
// next to nothing, and players report what they would be playing from the
// clips' lengths on the clock that Advance moves, so headless runs and tests
// see the same play states on every run.
//
// Only one AudioSystem at a time can hold the device; another one runs silent.
class AudioSystem {
 public:
  // Clips are `soundDir/NAME.wav`. Tests and headless runs pass wantDevice = false
  // so that they never open a real sound card.
  AudioSystem(std::filesystem::path soundDir, bool wantDevice);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool silent() const { return device_ == nullptr; }

  // The clip named `name`, read on first use and kept. A missing, unreadable or
  // badly named clip is reported once and gives null, which every player
  // accepts and plays as nothing.
  std::shared_ptr<const SoundClip> Clip(const std::string& name);

  // Called by the engine once a frame with the frame's unscaled length.
  void Advance(double seconds);
  double now() const { return now_; }

 private:
  friend class SoundPlayer;

  std::filesystem::path soundDir_;
  std::unique_ptr<MixerDevice> device_;
  std::unordered_map<std::string, std::shared_ptr<const SoundClip>> clips_;
  double now_ = 0.0;
};

// One source of sound, like the game's music or its effects. Play keeps one
// sound going and replaces it on the next Play; PlayOneShot layers sounds on
// top without cutting anything off. Volume and mute apply at once to all this
// player is sounding. Music players stream through the mixer's music channel;
// effects players mix on channels of their own.
//
// A player must not outlive its AudioSystem.
class SoundPlayer {
 public:
  enum class Kind { kEffects, kMusic };

  explicit SoundPlayer(AudioSystem& system, Kind kind = Kind::kEffects);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Null (a missing clip) stops the current sound and plays nothing.
  void Play(const std::shared_ptr<const SoundClip>& clip);
  void PlayOneShot(const std::shared_ptr<const SoundClip>& clip);
  // Stops everything this player is sounding, one-shots included.
  void Stop();

  // Read when Play starts a sound; one already playing keeps its setting.
  void SetLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  // A muted player goes on playing, unheard, as a phone's silent switch does.
  void SetMute(bool mute);
  bool mute() const { return mute_; }

  // Whether anything this player started is still sounding.
  bool isPlaying() const;

 private:
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  MixerDevice* device() const { return system_.device_.get(); }
  int MixerVolume() const;
  void ApplyVolume();
  int FreeShotChannel();

  AudioSystem& system_;
  Kind kind_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  // Silent runs: when, on the system's clock, the sounds end.
  double mainEnds_ = 0.0;
  double shotsEnd_ = 0.0;
  // With a device: the first channel carries Play, the rest one-shots.
  int firstChannel_ = -1;
  int channelCount_ = 0;
  int nextShot_ = 0;
};

}  // namespace zv
