#pragma once

#include <string>

#include "tools/sfxgen/synth.hpp"

namespace zv::sfx {

// One finished clip, ready to be written as <name>.wav.
struct Sound {
  std::string name;
  int rate = 44100;
  Samples samples;
};

// Effects peak here; the music sits well below so that effects read over it.
inline constexpr double kEffectPeakDb = -3.0;
// Steady tones carry far more energy per unit of peak than clicks and claps, so
// they peak lower to sound about as loud.
inline constexpr double kSustainedPeakDb = -6.0;
inline constexpr double kMusicPeakDb = -10.0;

}  // namespace zv::sfx
