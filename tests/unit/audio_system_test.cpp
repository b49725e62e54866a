/*
 * Tests loading of sound clips and the players that play them, in two modes chosen by the second
 * argument of AudioSystem. With false the system is silent and time moves only when a test calls
 * Advance, so the end of a sound can be checked without waiting. With true it opens an output,
 * here SDL's dummy driver, which runs in real time. The clip tests use both the game's own sounds
 * and small files written into temporary folders.
 */
#include "engine/audio/audio_system.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

std::filesystem::path SoundDir() {
  return test::assetsDir() / "sound";
}

// Counts the warnings logged while it lives, by standing in for the default logger.
class WarningLog {
 public:
  // The old default logger is kept first, since it has to be put back when the object goes.
  WarningLog() : previous_(spdlog::default_logger()) {
    // The sink refers to text_ and does not copy it, so this logger must not stay the default
    // after the object is gone; the destructor sees to that.
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(text_);
    // Gives lines such as "warning|some message", which Count relies on to tell the level.
    sink->set_pattern("%l|%v");
    auto logger = std::make_shared<spdlog::logger>("audio-test", sink);
    logger->set_level(spdlog::level::warn);
    spdlog::set_default_logger(logger);
  }
  ~WarningLog() { spdlog::set_default_logger(previous_); }

  // Counts lines, not occurrences, and only those at warning level: the logger lets errors through
  // as well, but they start with another word. Tests pass names in quotes, so that 'cut' is not
  // found inside a longer name.
  int Count(const std::string& part) const {
    std::istringstream lines(text_.str());
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("warning|", 0) == 0 && line.find(part) != std::string::npos) ++n;
    }
    return n;
  }

 private:
  std::ostringstream text_;
  std::shared_ptr<spdlog::logger> previous_;
};

// A silent PCM16 mono file of the given length, written the way any tool would.
void WriteWav(const std::filesystem::path& file, int rate, int frames) {
  // Writes the lowest byte first, as WAV needs: 8000 is 0x1F40, so four bytes come out as 40 1F 00
  // 00.
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
  };
  // One channel of 16 bits makes two bytes per frame, so 12000 frames take 24000 bytes.
  const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
  // The first size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's header make 36, plus the samples. The format fields are PCM, one channel, the
  // rate, bytes per second, bytes per frame and bits per sample.
  std::ofstream(file, std::ios::binary)
      << "RIFF" << le(36 + data, 4) << "WAVEfmt " << le(16, 4) << le(1, 2) << le(1, 2)
      << le(rate, 4) << le(rate * 2, 4) << le(2, 2) << le(16, 2) << "data" << le(data, 4)
      << std::string(data, '\0');
}

// ---- clips ------------------------------------------------------------------

struct Shipped {
  const char* name;
  // Both bounds are inclusive.
  double minSeconds, maxSeconds;
};

// What the game plays; each must be there and about as long as its use allows.
constexpr Shipped kShipped[] = {
    {"button_click", 0.01, 0.2}, {"coin", 0.2, 1.5},         {"clap", 0.5, 3.0},
    {"door_open", 0.7, 1.6},     {"keypad", 0.05, 0.5},      {"right_answer", 0.4, 2.0},
    {"wrong_answer", 0.2, 1.5},  {"music_loop", 12.0, 20.0},
};

TEST(AudioClips, EveryShippedSoundLoadsWithASensibleLength) {
  AudioSystem audio(SoundDir(), false);
  for (const Shipped& s : kShipped) {
    const auto clip = audio.Clip(s.name);
    ASSERT_NE(clip, nullptr) << s.name;
    EXPECT_EQ(clip->name(), s.name);
    EXPECT_GE(clip->length(), s.minSeconds) << s.name;
    EXPECT_LE(clip->length(), s.maxSeconds) << s.name;
  }
  // A stray file in the folder would ship unnoticed, so every file must be known and load.
  std::set<std::string> known;
  for (const Shipped& s : kShipped) known.insert(s.name);
  for (const auto& entry : std::filesystem::directory_iterator(SoundDir())) {
    // Files with other extensions are passed over, so only .wav files have to be in the table.
    if (entry.path().extension() != ".wav") continue;
    const std::string stem = entry.path().stem().string();
    EXPECT_TRUE(known.count(stem)) << "unexpected sound " << stem;
    EXPECT_NE(audio.Clip(stem), nullptr) << stem;
  }
}

TEST(AudioClips, AreCachedByName) {
  AudioSystem audio(SoundDir(), false);
  // Compares the pointers, so a second load of the same file would fail even with equal content.
  EXPECT_EQ(audio.Clip("coin"), audio.Clip("coin"));
}

TEST(AudioClips, LengthComesFromTheFileHeader) {
  test::TempDir dir;
  WriteWav(dir / "tone.wav", 8000, 12000);
  AudioSystem audio(dir.path(), false);
  const auto clip = audio.Clip("tone");
  ASSERT_NE(clip, nullptr);
  // 12000 frames at 8000 per second last 1.5 seconds.
  EXPECT_DOUBLE_EQ(clip->length(), 1.5);
  EXPECT_EQ(clip->info().sampleRate, 8000);
}

TEST(AudioClips, MissingDamagedOrEscapingNamesGiveNullAndOneWarningEach) {
  test::TempDir dir;
  const auto sounds = dir / "sound";
  std::filesystem::create_directory(sounds);
  std::ofstream(sounds / "garbage.wav") << "this is not a wave file";
  // The length is given because the text holds zero bytes, at which a plain literal would end. The
  // 16 bytes stop right after the "fmt " tag, before the chunk's size.
  std::ofstream(sounds / "cut.wav", std::ios::binary) << std::string("RIFF\x10\0\0\0WAVEfmt ", 16);
  std::filesystem::create_directory(sounds / "folder.wav");
  // A valid file just outside the sound folder, so a null for "../outside" shows that the name was
  // refused, not that the file was missing.
  WriteWav(dir / "outside.wav", 8000, 8);
  AudioSystem audio(sounds, false);
  WarningLog log;
  for (const char* name : {"no_such_clip", "garbage", "cut", "folder", "", "..", "../outside",
                           "sub/clip", "back\\slash"}) {
    // Asked twice on purpose: the second request must give null again but add no second warning,
    // which the counts below check.
    EXPECT_EQ(audio.Clip(name), nullptr) << name;
    EXPECT_EQ(audio.Clip(name), nullptr) << name;
  }
  // Only these five are counted; for the remaining names the test asks just for null.
  for (const char* part : {"'no_such_clip'", "'garbage'", "'cut'", "'folder'", "'../outside'"}) {
    EXPECT_EQ(log.Count(part), 1) << part;
  }
}

// ---- players, silent --------------------------------------------------------

class SilentPlayer : public ::testing::Test {
 protected:
  // A new system is made for each test, so its clock starts at zero.
  SilentPlayer() : audio_(SoundDir(), false) {}

  // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
  // After a failure the caller still receives the null.
  std::shared_ptr<const SoundClip> Clip(const char* name) {
    auto clip = audio_.Clip(name);
    EXPECT_NE(clip, nullptr) << name;
    return clip;
  }

  AudioSystem audio_;
};

TEST_F(SilentPlayer, RunsSilentWithoutADevice) {
  EXPECT_TRUE(audio_.silent());
}

TEST_F(SilentPlayer, PlayLastsTheClipsLengthOnTheAdvancedClock) {
  SoundPlayer player(audio_);
  const auto coin = Clip("coin");
  EXPECT_FALSE(player.isPlaying());
  player.Play(coin);
  EXPECT_TRUE(player.isPlaying());
  // The two steps bring the clock to 0.9 and then 1.1 of the clip's length, on either side of its
  // end and clear of rounding.
  audio_.Advance(coin->length() * 0.9);
  EXPECT_TRUE(player.isPlaying());
  audio_.Advance(coin->length() * 0.2);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SilentPlayer, FramesOfASixtiethAddUpToTheClip) {
  SoundPlayer player(audio_);
  const auto door = Clip("door_open");
  player.Play(door);
  int frames = 0;
  // The bound of 1000 frames, nearly 17 seconds, ends the loop should the clip never finish.
  while (player.isPlaying() && frames < 1000) {
    audio_.Advance(1.0 / 60.0);
    ++frames;
  }
  // A sound of 1.2 seconds should take 72 frames; one frame of tolerance covers an end that falls
  // between two steps.
  EXPECT_NEAR(frames, door->length() * 60.0, 1.0);
}

TEST_F(SilentPlayer, LoopPlaysUntilStopped) {
  SoundPlayer music(audio_, SoundPlayer::Kind::kMusic);
  const auto loop = Clip("music_loop");
  music.SetLoop(true);
  music.Play(loop);
  // Ends half way through the eleventh pass, well away from the point where one pass meets the
  // next.
  audio_.Advance(loop->length() * 10.5);
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(SilentPlayer, LoopFlagIsTakenWhenPlayStarts) {
  SoundPlayer player(audio_);
  const auto coin = Clip("coin");
  player.SetLoop(true);
  player.Play(coin);
  // Comes after Play, so the running sound keeps looping, still heard three lengths later. The
  // next Play takes the cleared flag and ends after one length.
  player.SetLoop(false);
  audio_.Advance(coin->length() * 3);
  EXPECT_TRUE(player.isPlaying());
  player.Play(coin);
  audio_.Advance(coin->length() * 1.1);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SilentPlayer, PlayReplacesButOneShotsOverlap) {
  SoundPlayer player(audio_);
  const auto click = Clip("button_click"), clap = Clip("clap");
  player.Play(clap);
  player.Play(click);  // cuts the clap short
  // Going by the bounds in kShipped, this is at most 0.3 seconds while the clap lasts at least
  // 0.5, so a clap that had not been cut would still be playing.
  audio_.Advance(click->length() * 1.5);
  EXPECT_FALSE(player.isPlaying());

  player.Play(click);
  player.PlayOneShot(clap);
  player.Play(click);  // does not cut the one-shot
  // The click, at most 0.2 seconds, is over by now, so it is the one-shot alone that keeps
  // isPlaying true.
  audio_.Advance(clap->length() * 0.9);
  EXPECT_TRUE(player.isPlaying());
  audio_.Advance(clap->length() * 0.2);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SilentPlayer, StopEndsOneShotsToo) {
  SoundPlayer player(audio_);
  player.PlayOneShot(Clip("clap"));
  player.PlayOneShot(Clip("coin"));
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SilentPlayer, PlayersKeepTheirOwnState) {
  SoundPlayer music(audio_, SoundPlayer::Kind::kMusic), effects(audio_);
  music.SetLoop(true);
  music.Play(Clip("music_loop"));
  effects.Play(Clip("coin"));
  effects.SetVolume(0.25f);
  effects.Stop();
  EXPECT_TRUE(music.isPlaying());
  // The volume set on the effects player must not reach the music player, which still has its
  // starting value.
  EXPECT_FLOAT_EQ(music.volume(), 1.0f);
}

TEST_F(SilentPlayer, NullClipIsHarmlessAndPlayOfNothingStopsTheMainSound) {
  SoundPlayer player(audio_);
  const auto missing = audio_.Clip("no_such_clip");
  // With nothing playing, a null clip must change nothing. Further down, Play with the same null
  // ends the coin that is running.
  player.PlayOneShot(missing);
  player.Play(missing);
  EXPECT_FALSE(player.isPlaying());
  player.Play(Clip("coin"));
  player.Play(missing);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SilentPlayer, EmptyClipNeverPlaysEvenLooped) {
  test::TempDir dir;
  // The header is valid but there are no samples, so the clip loads, with a length of zero.
  // Looping it must not count as playing without end.
  WriteWav(dir / "empty.wav", 22050, 0);
  AudioSystem audio(dir.path(), false);
  SoundPlayer player(audio);
  const auto empty = audio.Clip("empty");
  ASSERT_NE(empty, nullptr);
  player.SetLoop(true);
  player.Play(empty);
  player.PlayOneShot(empty);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(SilentPlayer, VolumeIsClampedAndMuteKeepsPlaying) {
  SoundPlayer player(audio_);
  const struct {
    float set, expect;
  } cases[] = {{0.5f, 0.5f},
               {-1.0f, 0.0f},
               {3.0f, 1.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const auto& c : cases) {
    player.SetVolume(c.set);
    EXPECT_FLOAT_EQ(player.volume(), c.expect) << c.set;
  }
  player.SetVolume(0.7f);
  player.Play(Clip("clap"));
  // Mute is kept apart from the volume: the sound goes on, and volume() still gives 0.7.
  player.SetMute(true);
  EXPECT_TRUE(player.mute());
  EXPECT_TRUE(player.isPlaying());
  EXPECT_FLOAT_EQ(player.volume(), 0.7f);
}

TEST_F(SilentPlayer, ClockIgnoresBackwardsAndNonsenseSteps) {
  SoundPlayer player(audio_);
  player.Play(Clip("coin"));
  // None of these steps may move the clock. A NaN that got in would stay, as every later sum would
  // be NaN too.
  for (double step : {-5.0, std::nan(""), -std::numeric_limits<double>::infinity()}) {
    audio_.Advance(step);
  }
  EXPECT_EQ(audio_.now(), 0.0);
  EXPECT_TRUE(player.isPlaying());
  // Infinity is refused as well, although it points forward; it would end every sound at once.
  audio_.Advance(std::numeric_limits<double>::infinity());
  EXPECT_EQ(audio_.now(), 0.0);
}

// ---- players, on SDL's dummy output -------------------------------------------

// The dummy driver mixes for real, on SDL's audio thread, with no sound card.
// Only looping or long clips are checked as playing: the thread runs in real
// time, so a short clip may already be over when the test looks.
class DummyDevice : public ::testing::Test {
 protected:
  // Runs before the first fixture of this suite is built, and so before the output is opened,
  // which is when SDL reads the variable. The 1 replaces a value already set.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  DummyDevice() : audio_(SoundDir(), true) {}

  AudioSystem audio_;
};

TEST_F(DummyDevice, OpensAndMixes) {
  // Repeated in the tests of this suite, because a system that had fallen back to silence would
  // let them go on without touching the mixer.
  ASSERT_FALSE(audio_.silent());
  SoundPlayer music(audio_, SoundPlayer::Kind::kMusic), effects(audio_);
  const auto loop = audio_.Clip("music_loop");
  ASSERT_NE(loop, nullptr);
  music.SetLoop(true);
  music.SetVolume(0.3f);
  music.Play(loop);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(effects.isPlaying());

  // Looped, so it cannot run out in real time before the checks below.
  effects.SetLoop(true);
  effects.Play(audio_.Clip("clap"));
  // Starts 24 one-shots without waiting, so that many overlap. They must not push out the looped
  // clap or the music.
  for (int i = 0; i < 3 * 8; ++i) effects.PlayOneShot(audio_.Clip("door_open"));
  EXPECT_TRUE(effects.isPlaying());
  effects.SetVolume(0.1f);
  effects.SetMute(true);
  EXPECT_TRUE(effects.isPlaying());

  // Ends the loop and the one-shots of this player but leaves the music alone.
  effects.Stop();
  EXPECT_FALSE(effects.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(DummyDevice, OneShotsOutliveAReplacedMainSound) {
  ASSERT_FALSE(audio_.silent());
  SoundPlayer player(audio_);
  // The music serves as a one-shot because it lasts at least 12 seconds and cannot end while the
  // test looks. Play(nullptr) then ends the main sound, so only the one-shot can keep isPlaying
  // true.
  player.PlayOneShot(audio_.Clip("music_loop"));
  player.Play(audio_.Clip("coin"));
  player.Play(nullptr);
  EXPECT_TRUE(player.isPlaying());
}

TEST_F(DummyDevice, TheMusicStreamGoesToTheLastMusicPlayer) {
  ASSERT_FALSE(audio_.silent());
  SoundPlayer first(audio_, SoundPlayer::Kind::kMusic), second(audio_, SoundPlayer::Kind::kMusic);
  first.SetLoop(true);
  second.SetLoop(true);
  first.Play(audio_.Clip("music_loop"));
  // Both players share one music stream, so this takes it from the first, which stops counting as
  // playing although it was set to loop.
  second.Play(audio_.Clip("music_loop"));
  EXPECT_FALSE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  first.Stop();  // not first's to stop any more
  EXPECT_TRUE(second.isPlaying());
}

TEST_F(DummyDevice, PlayersComeAndGoWhilePlaying) {
  ASSERT_FALSE(audio_.silent());
  for (int round = 0; round < 4; ++round) {
    // The players are destroyed at the end of each round with their loops still running, on a
    // mixer that keeps going in its own thread.
    SoundPlayer music(audio_, SoundPlayer::Kind::kMusic), effects(audio_);
    music.SetLoop(true);
    effects.SetLoop(true);
    music.Play(audio_.Clip("music_loop"));
    effects.Play(audio_.Clip("clap"));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(effects.isPlaying());
  }
  SoundPlayer fresh(audio_);
  // A new player must not take over a loop left behind by one of the destroyed players.
  EXPECT_FALSE(fresh.isPlaying());
}

TEST_F(DummyDevice, MissingClipAndASecondSystemAreHarmless) {
  ASSERT_FALSE(audio_.silent());
  SoundPlayer player(audio_);
  player.Play(audio_.Clip("no_such_clip"));
  player.PlayOneShot(audio_.Clip("no_such_clip"));
  EXPECT_FALSE(player.isPlaying());
  // Opened while the first system still holds the output: the second falls back to silence, and
  // the first must keep its device.
  AudioSystem second(SoundDir(), true);
  EXPECT_TRUE(second.silent());
  EXPECT_FALSE(audio_.silent());
}

}  // namespace
}  // namespace zv
