/*
 * Builds tiny sound files in memory, byte by byte, and checks what the WAV reader reports about
 * them. The helpers nest: Le writes a number, Chunk frames a body, FmtBody fills the format chunk,
 * and Riff wraps the chunks into a whole file that Read hands over as a stream. One table holds
 * files that must be accepted with exact figures, the other files that must be refused with a
 * telling message. The last test goes through the file-opening entry point instead.
 */
#include "engine/audio/wav_info.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

namespace zv {
namespace {

// Least significant byte first: Le(22050, 4) is 0x5622 and gives 22 56 00 00. Ask for at most 4
// bytes, as a shift by 32 or more is undefined for this type.
std::string Le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

// The size field leaves out the pad byte: "abc" is stored with size 3 but takes 12 bytes, 8 of
// header, 3 of body and 1 of padding.
std::string Chunk(const std::string& id, const std::string& body) {
  std::string s = id + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
  if (body.size() % 2 == 1) s.push_back('\0');
  return s;
}

// A negative blockAlign means work it out, so 2 channels of 16 bits give 4. Zero is kept as given,
// which lets a case ask for a zero block size.
std::string FmtBody(int tag, int channels, int rate, int bits, int blockAlign = -1) {
  if (blockAlign < 0) blockAlign = channels * bits / 8;
  return Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * blockAlign, 4) + Le(blockAlign, 2) +
         Le(bits, 2);
}

std::string Riff(const std::string& chunks) {
  // The outer size counts "WAVE" and the chunks but not the 8 bytes before them, so Riff("") says
  // 4.
  return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string Pcm16Mono(int rate, int frames) {
  return Riff(Chunk("fmt ", FmtBody(1, 1, rate, 16)) + Chunk("data", std::string(frames * 2, 'x')));
}

std::string Extensible(int subformat, int bits) {
  std::string body = FmtBody(0xFFFE, 2, 48000, bits) + Le(22, 2) + Le(bits, 2) + Le(3, 4) +
                     Le(subformat, 2) + std::string(14, '\x01');
  return Riff(Chunk("fmt ", body) + Chunk("data", std::string(bits / 8 * 2 * 480, 'x')));
}

std::optional<WavInfo> Read(const std::string& bytes, std::string& problem) {
  std::istringstream in(bytes);
  return ReadWavInfo(in, problem);
}

struct Good {
  const char* what;
  std::string bytes;
  int channels, rate;
  std::uint64_t frames;
  double seconds;
};

TEST(WavInfo, ReadsTheFormatAndLengthOfValidFiles) {
  const std::string fmt16 = Chunk("fmt ", FmtBody(1, 1, 22050, 16));
  // The odd chunk checks that its pad byte is skipped, or "data" would be looked for one byte
  // early. The overlong data claims 1000000 bytes but has 200, which at 2 bytes a frame must count
  // as 100 frames.
  const Good cases[] = {
      {"pcm16 mono", Pcm16Mono(22050, 22050), 1, 22050, 22050, 1.0},
      {"pcm16 stereo",
       Riff(Chunk("fmt ", FmtBody(1, 2, 44100, 16)) + Chunk("data", std::string(4 * 4410, 'x'))), 2,
       44100, 4410, 0.1},
      {"float32",
       Riff(Chunk("fmt ", FmtBody(3, 1, 48000, 32)) + Chunk("data", std::string(4 * 12000, 'x'))),
       1, 48000, 12000, 0.25},
      {"extensible pcm", Extensible(1, 16), 2, 48000, 480, 0.01},
      {"extensible float", Extensible(3, 32), 2, 48000, 480, 0.01},
      {"odd chunk padded before data",
       Riff(fmt16 + Chunk("LIST", "abc") + Chunk("data", std::string(2 * 2205, 'x'))), 1, 22050,
       2205, 0.1},
      {"data before an unknown chunk",
       Riff(Chunk("junk", "") + fmt16 + Chunk("data", std::string(2 * 441, 'x'))), 1, 22050, 441,
       0.02},
      {"data longer than the file", Riff(fmt16) + "data" + Le(1000000, 4) + std::string(200, 'x'),
       1, 22050, 100, 100.0 / 22050},
      {"no frames", Pcm16Mono(22050, 0), 1, 22050, 0, 0.0},
  };
  for (const Good& c : cases) {
    std::string problem;
    const auto info = Read(c.bytes, problem);
    // Ends the whole test on a refusal, because the lines below dereference info.
    ASSERT_TRUE(info) << c.what << ": " << problem;
    EXPECT_EQ(info->channels, c.channels) << c.what;
    EXPECT_EQ(info->sampleRate, c.rate) << c.what;
    EXPECT_EQ(info->frames, c.frames) << c.what;
    EXPECT_NEAR(info->seconds(), c.seconds, 1e-9) << c.what;
  }
}

// Here problem is a fragment to be found anywhere in the message, so the rest of the wording may
// change freely.
struct Bad {
  const char* what;
  std::string bytes;
  const char* problem;
};

TEST(WavInfo, RefusesDamagedOrForeignFilesAndSaysWhy) {
  const std::string data = Chunk("data", std::string(64, 'x'));
  std::string manyChunks;
  for (int i = 0; i < 1000; ++i) manyChunks += Chunk("junk", "");
  // Some rows pass blockAlign by hand so that it is not zero as well: derived, it would be 0 for
  // no channels or for 4 bits mono. The size 0xFFFFFFF0 would wrap to 4 if added in 32 bits to the
  // body's offset of 20. In the last row a valid format and data follow 1000 empty chunks, so the
  // reader must give up before reaching them.
  const Bad cases[] = {
      {"empty", "", "not a RIFF/WAVE"},
      {"text", "hello, this is not a sound file at all", "not a RIFF/WAVE"},
      {"big-endian RIFX", "RIFX" + Le(4, 4) + "WAVE", "not a RIFF/WAVE"},
      {"riff of another kind", "RIFF" + Le(4, 4) + "AVI ", "not a RIFF/WAVE"},
      {"no chunks", Riff(""), "no format chunk"},
      {"data without format", Riff(data), "before its format"},
      {"format without data", Riff(Chunk("fmt ", FmtBody(1, 1, 22050, 16))), "no sound data"},
      {"format too short", Riff(Chunk("fmt ", std::string(8, '\0')) + data), "too short"},
      {"format cut off", Riff("fmt " + Le(16, 4) + "\x01\x00"), "cut short"},
      {"no channels", Riff(Chunk("fmt ", FmtBody(1, 0, 22050, 16, 2)) + data), "channel"},
      {"too many channels", Riff(Chunk("fmt ", FmtBody(1, 200, 22050, 16)) + data), "channel"},
      {"no sample rate", Riff(Chunk("fmt ", FmtBody(1, 1, 0, 16)) + data), "sample rate"},
      {"compressed", Riff(Chunk("fmt ", FmtBody(2, 1, 22050, 4, 256)) + data), "unsupported"},
      {"odd sample width", Riff(Chunk("fmt ", FmtBody(1, 1, 22050, 12, 2)) + data), "unsupported"},
      {"zero block size", Riff(Chunk("fmt ", FmtBody(1, 1, 22050, 16, 0)) + data), "block size"},
      {"chunk larger than the file", Riff("LIST" + Le(0xFFFFFFF0u, 4) + "abc"), "no format chunk"},
      {"endless empty chunks", Riff(manyChunks + Chunk("fmt ", FmtBody(1, 1, 22050, 16)) + data),
       "no format chunk"},
  };
  for (const Bad& c : cases) {
    std::string problem;
    EXPECT_FALSE(Read(c.bytes, problem)) << c.what;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": got '" << problem << "'";
  }
}

TEST(WavInfo, MissingFileIsAProblemNotACrash) {
  std::string problem;
  EXPECT_FALSE(ReadWavInfoFile("/nonexistent/zorvane/none.wav", problem));
  EXPECT_FALSE(problem.empty());
}

}  // namespace
}  // namespace zv
