#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_clip.hpp"

namespace zv {

// The one place that talks to SDL audio and SDL2_mixer. Each player gets a
// block of mixer channels of its own, so its volume and Stop never touch
// another player's sounds; the single music stream belongs to whichever
// music player started it last.
class MixerDevice {
 public:
  static constexpr int kBlockSize = 8;
  struct Channels {
    int first = -1;
    int count = 0;
  };

  // Opens the default output, or returns null (and logs why) when there is none
  // or another MixerDevice already holds it.
  static std::unique_ptr<MixerDevice> Open();
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  Channels Reserve();
  void Release(Channels block);

  // Volumes are mixer units, 0..MIX_MAX_VOLUME. Play calls return false when
  // the clip cannot be decoded (logged once per clip).
  bool PlayChunk(int channel, const SoundClip& clip, bool loop, int volume);
  bool ChannelPlaying(int channel) const;
  void HaltChannel(int channel);
  void SetChannelVolume(int channel, int volume);

  bool PlayMusic(const void* owner, const SoundClip& clip, bool loop, int volume);
  bool MusicPlaying(const void* owner) const;
  void HaltMusic(const void* owner);
  void SetMusicVolume(const void* owner, int volume);

 private:
  MixerDevice() = default;
  Mix_Chunk* Chunk(const SoundClip& clip);
  Mix_Music* Music(const SoundClip& clip);

  struct FreeChunk {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct FreeMusic {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };
  // A null entry records a clip that failed to decode, so it is reported once.
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
  std::unordered_map<std::string, std::unique_ptr<Mix_Music, FreeMusic>> music_;
  std::vector<Channels> freeBlocks_;
  int allocated_ = 0;
  const void* musicOwner_ = nullptr;
};

}  // namespace zv
