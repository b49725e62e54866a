/*
 * Builds a complete mono WAV image in memory, header first and samples after, then hands it to the
 * file in a single write.
 */
#include "tools/sfxgen/wav_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace zv::sfx {

namespace {

// WAV is little-endian whatever the host is, so bytes are written one by one.
void Put(std::string& out, std::uint32_t value, int bytes) {
  // Lowest byte first: value 0x1234 with bytes = 2 appends 0x34, then 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav16(const std::filesystem::path& path, const Samples& samples, int rate) {
  constexpr std::uint32_t kChannels = 1, kBits = 16, kBlockAlign = kChannels * kBits / 8;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // The RIFF size excludes its own tag and size field, so the 44-byte header counts as 36; two
  // samples give 40.
  Put(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);  // PCM
  Put(bytes, kChannels, 2);
  Put(bytes, static_cast<std::uint32_t>(rate), 4);
  Put(bytes, static_cast<std::uint32_t>(rate) * kBlockAlign, 4);
  Put(bytes, kBlockAlign, 2);
  Put(bytes, kBits, 2);
  bytes += "data";
  Put(bytes, dataBytes, 4);
  for (float x : samples) {
    const double clamped = std::clamp(static_cast<double>(x), -1.0, 1.0);
    // Scaling by 32767, not 32768, keeps +1.0 within int16_t; -1.0 becomes -32767 and 0.5 rounds
    // to 16384.
    const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
    Put(bytes, static_cast<std::uint16_t>(value), 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace zv::sfx
