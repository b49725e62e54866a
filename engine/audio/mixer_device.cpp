/*
 * Wraps the process-wide SDL mixer for sound players. Effects play on blocks of channels that
 * players reserve and release, while the single music stream belongs to whichever owner started it
 * last. Decoded chunks and opened music are cached by clip name and stay until the device is
 * destroyed, so a sound can be replayed without loading it again.
 */
#include "engine/audio/mixer_device.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace zv {

namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
// Small enough that a tap's click is heard with the tap, large enough not to
// starve on a slow phone.
constexpr int kBufferFrames = 1024;

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("audio: no audio system ({}), running silent", SDL_GetError());
    return nullptr;
  }
  // The mixer is one per process: a second device would share, and fight over, its channels.
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
    spdlog::warn("audio: the mixer is already open elsewhere, running silent");
    // SDL counts subsystem starts, so each failure after the init above must give its start back.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    spdlog::warn("audio: cannot open an output device ({}), running silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Drops the mixer's default channels, so that channels exist only as Reserve adds them.
  Mix_AllocateChannels(0);
  spdlog::debug("audio: mixing on the '{}' driver", SDL_GetCurrentAudioDriver());
  return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::~MixerDevice() {
  // Nothing may still be mixing from a chunk when it is freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Chunks and music must be freed while the mixer is still open, hence before Mix_CloseAudio.
  chunks_.clear();
  music_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerDevice::Channels MixerDevice::Reserve() {
  // Released blocks are reused, latest first, before the mixer is asked for more channels, so the
  // total grows only with the number of blocks held at once.
  if (!freeBlocks_.empty()) {
    const Channels block = freeBlocks_.back();
    freeBlocks_.pop_back();
    return block;
  }
  const Channels block{allocated_, kBlockSize};
  allocated_ += kBlockSize;
  Mix_AllocateChannels(allocated_);
  return block;
}

void MixerDevice::Release(Channels block) {
  // An empty block owns no channels and must not enter the free list, where Reserve would hand it
  // out.
  if (block.count == 0) return;
  // Silences the block before it can be reused, so the next holder does not inherit a sound still
  // playing.
  for (int c = block.first; c < block.first + block.count; ++c) HaltChannel(c);
  freeBlocks_.push_back(block);
}

Mix_Chunk* MixerDevice::Chunk(const SoundClip& clip) {
  // A failed load leaves a null entry behind, so the file is tried and warned about only once.
  auto [it, fresh] = chunks_.try_emplace(clip.name());
  if (fresh) {
    it->second.reset(Mix_LoadWAV(clip.file().string().c_str()));
    if (!it->second) spdlog::warn("audio: cannot decode '{}': {}", clip.name(), Mix_GetError());
  }
  return it->second.get();
}

Mix_Music* MixerDevice::Music(const SoundClip& clip) {
  auto [it, fresh] = music_.try_emplace(clip.name());
  if (fresh) {
    it->second.reset(Mix_LoadMUS(clip.file().string().c_str()));
    if (!it->second) {
      spdlog::warn("audio: cannot stream '{}': {}", clip.name(), Mix_GetError());
    }
  }
  return it->second.get();
}

bool MixerDevice::PlayChunk(int channel, const SoundClip& clip, bool loop, int volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return false;
  // Set before playing, so the sound does not start at the volume left by the channel's previous
  // one.
  Mix_Volume(channel, volume);
  // The mixer returns the channel it used, or -1 on failure, so equality means success.
  return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

bool MixerDevice::ChannelPlaying(int channel) const {
  return Mix_Playing(channel) != 0;
}

void MixerDevice::HaltChannel(int channel) {
  Mix_HaltChannel(channel);
}

void MixerDevice::SetChannelVolume(int channel, int volume) {
  Mix_Volume(channel, volume);
}

bool MixerDevice::PlayMusic(const void* owner, const SoundClip& clip, bool loop, int volume) {
  Mix_Music* music = Music(clip);
  if (music == nullptr) return false;
  // Taking ownership shuts out the previous owner: its later halt, volume and playing calls no
  // longer affect or report this music.
  musicOwner_ = owner;
  Mix_VolumeMusic(volume);
  // 1 means "once" both where the count is of plays and where 0 already meant once.
  if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
    spdlog::warn("audio: cannot play '{}': {}", clip.name(), Mix_GetError());
    musicOwner_ = nullptr;
    return false;
  }
  return true;
}

bool MixerDevice::MusicPlaying(const void* owner) const {
  return owner == musicOwner_ && Mix_PlayingMusic() != 0;
}

void MixerDevice::HaltMusic(const void* owner) {
  // Keeps a player that lost the music channel from stopping its successor's music.
  if (owner != musicOwner_) return;
  Mix_HaltMusic();
  musicOwner_ = nullptr;
}

void MixerDevice::SetMusicVolume(const void* owner, int volume) {
  if (owner == musicOwner_) Mix_VolumeMusic(volume);
}

}  // namespace zv
