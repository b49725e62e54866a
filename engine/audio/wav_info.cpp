/*
 * Walks the chunks of a RIFF/WAVE stream to learn its sample format and length without reading any
 * samples. ReadWavInfoFile opens a file and hands the stream to ReadWavInfo, which checks the
 * 12-byte header and then takes the chunks in turn. ReadFormat parses a format chunk, Check
 * validates it, and the first data chunk ends the walk, so the format has to come before the data.
 * A failure returns an empty optional and leaves its reason in `problem`.
 */
#include "engine/audio/wav_info.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <istream>
#include <string_view>

namespace zv {

namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;
// Real files carry a handful of chunks; a bound keeps a crafted file with
// millions of empty ones from turning a header read into a long scan.
constexpr int kMaxChunks = 256;

// Takes up to four little-endian bytes, highest first, so the host's byte order does not matter:
// 44 AC 00 00 in hex gives 44100.
std::uint32_t Le(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool ReadBytes(std::istream& in, unsigned char* out, std::size_t n) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(in.gcount()) == n;
}

struct Format {
  int tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bits = 0;
};

// Reads a "fmt " chunk body of `size` bytes; leaves the stream at its end.
bool ReadFormat(std::istream& in, std::uint32_t size, Format& f, std::string& problem) {
  if (size < 16) {
    problem = "format chunk too short";
    return false;
  }
  std::array<unsigned char, 40> b{};
  // The 16 basic bytes are enough unless the chunk is long enough for the extensible fields. A
  // chunk of 18 bytes has 16 read and 2 skipped.
  const std::uint32_t wanted = size >= 40 ? 40 : 16;
  if (!ReadBytes(in, b.data(), wanted)) {
    problem = "format chunk cut short";
    return false;
  }
  f.tag = static_cast<int>(Le(&b[0], 2));
  f.channels = static_cast<int>(Le(&b[2], 2));
  // Dropping the top bit keeps the value from turning negative as an int; Check then judges its
  // range.
  f.sampleRate = static_cast<int>(Le(&b[4], 4) & 0x7FFFFFFF);
  f.blockAlign = static_cast<int>(Le(&b[12], 2));
  f.bits = static_cast<int>(Le(&b[14], 2));
  // The extensible wrapper names the real format in the first two bytes of its GUID.
  if (f.tag == kFormatExtensible && wanted == 40) f.tag = static_cast<int>(Le(&b[24], 2));
  in.seekg(static_cast<std::streamoff>(size - wanted) + (size & 1), std::ios::cur);
  return static_cast<bool>(in);
}

// Passing also guarantees a block of at least one byte, which ReadWavInfo divides by. For 16-bit
// stereo the block must be 2 * 16 / 8 = 4 bytes.
bool Check(const Format& f, std::string& problem) {
  const bool pcm =
      f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool flt = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
  if (!pcm && !flt) {
    problem = "unsupported sample format " + std::to_string(f.tag) + " with " +
              std::to_string(f.bits) + " bits";
  } else if (f.channels < 1 || f.channels > 8) {
    problem = "bad channel count " + std::to_string(f.channels);
  } else if (f.sampleRate < 1000 || f.sampleRate > 384000) {
    problem = "bad sample rate " + std::to_string(f.sampleRate);
  } else if (f.blockAlign != f.channels * f.bits / 8) {
    problem = "block size does not match the sample format";
  } else {
    return true;
  }
  return false;
}

}  // namespace

std::optional<WavInfo> ReadWavInfo(std::istream& in, std::string& problem) {
  // The stream must be seekable. If it is not, tellg gives -1, which the size test below rejects.
  in.seekg(0, std::ios::end);
  const std::streamoff fileSize = in.tellg();
  in.seekg(0, std::ios::beg);
  std::array<unsigned char, 12> riff{};
  if (fileSize < 12 || !ReadBytes(in, riff.data(), riff.size()) ||
      std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE") {
    problem = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
    std::array<unsigned char, 8> head{};
    // A short read means the chunks have run out, and the message after the loop says what was
    // missing.
    if (!ReadBytes(in, head.data(), head.size())) break;
    const std::string_view id(reinterpret_cast<const char*>(head.data()), 4);
    const std::uint32_t size = Le(&head[4], 4);
    if (id == "fmt ") {
      Format f;
      if (!ReadFormat(in, size, f, problem)) return std::nullopt;
      if (!Check(f, problem)) return std::nullopt;
      format = f;
    } else if (id == "data") {
      if (!format) {
        problem = "sound data comes before its format";
        return std::nullopt;
      }
      const std::streamoff left = fileSize - in.tellg();
      // With 4-byte blocks and 88200 bytes left, a chunk claiming 4 GB counts as 22050 frames. The
      // division below drops a partial last frame.
      const std::uint64_t bytes = std::min<std::uint64_t>(size, static_cast<std::uint64_t>(left));
      return WavInfo{format->channels, format->sampleRate, format->bits,
                     bytes / static_cast<std::uint64_t>(format->blockAlign)};
    } else {
      // Chunks are padded to an even length.
      in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
      if (!in) break;
    }
  }
  // Reached when the chunks run out or the bound is hit.
  problem = format ? "no sound data" : "no format chunk";
  return std::nullopt;
}

std::optional<WavInfo> ReadWavInfoFile(const std::filesystem::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "cannot open";
    return std::nullopt;
  }
  return ReadWavInfo(in, problem);
}

}  // namespace zv
