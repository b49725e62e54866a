// SoundPlayer, declared in audio_system.hpp beside the system it plays through.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/mixer_device.hpp"

namespace zv {

// The block's first channel carries what Play starts, and the rest take one-shots. Without a
// device nothing is reserved, and the player only keeps track of when its sounds would end.
SoundPlayer::SoundPlayer(AudioSystem& system, Kind kind) : system_(system), kind_(kind) {
  if (MixerDevice* d = device()) {
    const MixerDevice::Channels block = d->Reserve();
    firstChannel_ = block.first;
    channelCount_ = block.count;
  }
}

// The music stream knows its owner by address, so it is halted while this address still means this
// player.
SoundPlayer::~SoundPlayer() {
  if (MixerDevice* d = device()) {
    d->HaltMusic(this);
    d->Release({firstChannel_, channelCount_});
  }
}

void SoundPlayer::Play(const std::shared_ptr<const SoundClip>& clip) {
  // A clip of no length would make a looping channel spin on nothing.
  const bool playable = clip != nullptr && clip->length() > 0.0;
  MixerDevice* d = device();
  if (d == nullptr) {
    // A silent run keeps time instead: a 2.5 s clip started at 10 s ends at 12.5 s. An unplayable
    // clip ends the main sound now, as the halts below do with a device.
    mainEnds_ = playable ? system_.now() + (loop_ ? kForever : clip->length()) : system_.now();
    return;
  }
  if (kind_ == Kind::kMusic) {
    d->HaltMusic(this);
    if (playable) d->PlayMusic(this, *clip, loop_, MixerVolume());
  } else {
    d->HaltChannel(firstChannel_);
    if (playable) d->PlayChunk(firstChannel_, *clip, loop_, MixerVolume());
  }
}

void SoundPlayer::PlayOneShot(const std::shared_ptr<const SoundClip>& clip) {
  if (clip == nullptr || clip->length() <= 0.0) return;
  MixerDevice* d = device();
  if (d == nullptr) {
    // The later end wins: a 3 s shot at time 0 followed by a 1 s shot at time 1 still ends at 3.
    shotsEnd_ = std::max(shotsEnd_, system_.now() + clip->length());
    return;
  }
  d->PlayChunk(FreeShotChannel(), *clip, false, MixerVolume());
}

// A free one-shot channel, or, when all are busy, the one whose turn it is to be
// cut short: losing the oldest of many overlapping effects goes unnoticed.
int SoundPlayer::FreeShotChannel() {
  const int shots = channelCount_ - 1;
  for (int i = 0; i < shots; ++i) {
    const int channel = firstChannel_ + 1 + (nextShot_ + i) % shots;
    if (!device()->ChannelPlaying(channel)) {
      // The channel's offset is its slot plus one, so this is already the next slot. With 7 shot
      // channels, slot 6 has offset 7 and wraps to 0.
      nextShot_ = (channel - firstChannel_) % shots;
      return channel;
    }
  }
  const int channel = firstChannel_ + 1 + nextShot_;
  nextShot_ = (nextShot_ + 1) % shots;
  return channel;
}

void SoundPlayer::Stop() {
  MixerDevice* d = device();
  if (d == nullptr) {
    mainEnds_ = shotsEnd_ = system_.now();
    return;
  }
  d->HaltMusic(this);
  for (int c = firstChannel_; c < firstChannel_ + channelCount_; ++c) d->HaltChannel(c);
}

void SoundPlayer::SetVolume(float volume) {
  // NaN would pass through clamp unchanged and has no meaningful rounding to mixer units.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void SoundPlayer::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

int SoundPlayer::MixerVolume() const {
  // Muting leaves volume_ alone, so unmuting brings the old level back. A volume of 0.5 gives 64
  // of 128.
  return mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
}

void SoundPlayer::ApplyVolume() {
  MixerDevice* d = device();
  if (d == nullptr) return;
  const int v = MixerVolume();
  for (int c = firstChannel_; c < firstChannel_ + channelCount_; ++c) d->SetChannelVolume(c, v);
  d->SetMusicVolume(this, v);
}

bool SoundPlayer::isPlaying() const {
  MixerDevice* d = device();
  if (d == nullptr) {
    const double now = system_.now();
    return now < mainEnds_ || now < shotsEnd_;
  }
  if (d->MusicPlaying(this)) return true;
  for (int c = firstChannel_; c < firstChannel_ + channelCount_; ++c) {
    if (d->ChannelPlaying(c)) return true;
  }
  return false;
}

}  // namespace zv
