#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace zv {

// What a WAV file's header says about its sound. Read without any audio
// device, so a clip's length is known even when the game runs silent.
struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint64_t frames = 0;

  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Accepts integer PCM and IEEE float, plain or in the extensible wrapper; a
// data chunk that claims more than the file holds counts only what is there.
// On failure returns nothing and says why in `problem`.
std::optional<WavInfo> ReadWavInfo(std::istream& in, std::string& problem);
std::optional<WavInfo> ReadWavInfoFile(const std::filesystem::path& file, std::string& problem);

}  // namespace zv
