// sfxgen OUTDIR: synthesises every shipped sound and writes OUTDIR/<name>.wav.
// The output depends on nothing but this code, so rerunning it reproduces the
// committed files bit for bit.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

#include "tools/sfxgen/effects.hpp"
#include "tools/sfxgen/music.hpp"
#include "tools/sfxgen/wav_writer.hpp"

namespace {

// Zero gain has no logarithm, so silence reads as a floor of -200 dB; a gain of 0.5 gives about
// -6.0.
double ToDb(double gain) {
  return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::error_code ec;
  // This overload reports trouble through ec instead of throwing, so the run carries on to the
  // writes, whose results decide the exit status.
  std::filesystem::create_directories(outDir, ec);
  const std::function<zv::sfx::Sound()> recipes[] = {
      zv::sfx::MakeButtonClick, zv::sfx::MakeCoin,     zv::sfx::MakeClap,
      zv::sfx::MakeDoorOpen,    zv::sfx::MakeKeypad,   zv::sfx::MakeRightAnswer,
      zv::sfx::MakeWrongAnswer, zv::sfx::MakeMusicLoop};
  int failures = 0;
  for (const auto& make : recipes) {
    const zv::sfx::Sound sound = make();
    const auto path = outDir / (sound.name + ".wav");
    if (!zv::sfx::WriteWav16(path, sound.samples, sound.rate)) {
      std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
      // One failed write does not stop the remaining sounds; the count turns the exit status to 1
      // at the end.
      ++failures;
      continue;
    }
    // Duration is samples over rate, one value per instant: the 352800 samples of the music loop
    // at 22050 Hz print as 16.000 s.
    std::printf("%-14s %6.3f s  %5d Hz  peak %6.1f dBFS  rms %6.1f dBFS\n", sound.name.c_str(),
                static_cast<double>(sound.samples.size()) / sound.rate, sound.rate,
                ToDb(zv::sfx::Peak(sound.samples)), ToDb(zv::sfx::Rms(sound.samples)));
  }
  return failures == 0 ? 0 : 1;
}
