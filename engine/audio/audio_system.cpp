/*
 * Picks a real mixer device or silent running, and looks clips up by name through a cache. A clip
 * request passes the name check, the file check and the reading of the WAV info in turn, and its
 * result is kept, null included.
 */
#include "engine/audio/audio_system.hpp"

#include <spdlog/spdlog.h>

#include <cmath>
#include <system_error>
#include <utility>

#include "engine/audio/mixer_device.hpp"

namespace zv {

namespace {

// Clip names come from scene files; a name must not climb out of the sound folder.
bool IsPlainName(const std::string& name) {
  // The explicit length 3 keeps the NUL character in the set; without it the string would end
  // after the backslash.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

AudioSystem::AudioSystem(std::filesystem::path soundDir, bool wantDevice)
    : soundDir_(std::move(soundDir)) {
  if (wantDevice) {
    device_ = MixerDevice::Open();
  } else {
    spdlog::debug("audio: silent by request");
  }
}

AudioSystem::~AudioSystem() = default;

std::shared_ptr<const SoundClip> AudioSystem::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  // The null entry goes in before the checks, so a failed name is found by later calls and neither
  // retried nor warned about again.
  std::shared_ptr<const SoundClip>& slot = clips_[name];
  if (!IsPlainName(name)) {
    spdlog::warn("audio: '{:.80}' is not a clip name", name);
    return slot;
  }
  const std::filesystem::path file = soundDir_ / (name + ".wav");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    spdlog::warn("audio: no clip '{}' ({} missing)", name, file.string());
    return slot;
  }
  std::string problem;
  if (const auto info = ReadWavInfoFile(file, problem)) {
    slot = std::make_shared<const SoundClip>(name, file, *info);
    spdlog::debug("audio: clip '{}', {:.3f} s", name, slot->length());
  } else {
    spdlog::warn("audio: clip '{}' unusable ({}): {}", name, file.string(), problem);
  }
  return slot;
}

void AudioSystem::Advance(double seconds) {
  // The clock never runs backwards, and a NaN or infinite step cannot spoil it for good.
  if (std::isfinite(seconds) && seconds > 0.0) now_ += seconds;
}

}  // namespace zv
