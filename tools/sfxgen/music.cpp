#include "tools/sfxgen/music.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace zv::sfx {

namespace {

// 22.05 kHz keeps the file small; nothing in a soft arrangement needs more.
constexpr int kRate = 22050;
// 120 beats a minute makes a beat exactly 11025 samples, so the loop length is
// a whole number of samples and no beat drifts across the seam.
constexpr double kBeat = 0.5;
constexpr int kBeatsPerChord = 8;
constexpr int kChords = 4;
constexpr double kLoopSeconds = kBeat * kBeatsPerChord * kChords;
// Long enough for the last pad release and the room to die away before folding.
constexpr double kTailSeconds = 4.0;

struct Chord {
  int bass;
  std::array<int, 4> voicing;
};

// Cmaj7, Am7, Fmaj7, G6: the last one leans back into the first, which is what
// makes the loop feel like it keeps going rather than restarting.
constexpr Chord kChordsInOrder[kChords] = {
    {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {53, 57, 60, 64}}, {43, {55, 59, 62, 64}}};

struct Note {
  double beat;
  int midi;
  double beats;
};

// The lead line, one phrase per chord; the last phrase rests before the loop
// comes back round to its opening E.
constexpr Note kMelody[] = {{0, 76, 2},     {2, 79, 1},  {3, 81, 1},   {4, 79, 2},  {6, 76, 1.5},
                            {7.5, 74, 0.5}, {8, 72, 1},  {9, 74, 1},   {10, 76, 2}, {12, 74, 1},
                            {13, 72, 1},    {14, 69, 2}, {16, 69, 1},  {17, 72, 1}, {18, 77, 2},
                            {20, 76, 1},    {21, 74, 1}, {22, 72, 2},  {24, 74, 2}, {26, 76, 1},
                            {27, 74, 1},    {28, 71, 2}, {30, 67, 1.5}};

constexpr int kArpPattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};

void AddPad(Samples& mix, double start, const Chord& chord) {
  for (int note : chord.voicing) {
    for (double cents : {-5.0, 5.0}) {  // a detuned pair gives the slow, warm beating
      const double hz = MidiToHz(note + cents / 100.0);
      AddTone(mix, kRate,
              {.start = start,
               .length = kBeat * kBeatsPerChord - 0.3,
               .hz = hz,
               .gain = 0.065,
               .env = {.attack = 0.8, .release = 1.2},
               .partials = SawPartials(hz, 3000.0, 1.8, 1.5)});
    }
  }
}

void AddBass(Samples& mix, double start, const Chord& chord) {
  for (int bar = 0; bar < 2; ++bar) {
    AddTone(mix, kRate,
            {.start = start + bar * 4 * kBeat,
             .length = 1.8,
             .hz = MidiToHz(chord.bass),
             .gain = bar == 0 ? 0.35 : 0.28,
             .env = {.attack = 0.02, .decayTau = 1.2, .release = 0.3},
             .partials = {{1.0, 1.0, 0.0}, {2.0, 0.25, 3.0}, {3.0, 0.08, 6.0}}});
  }
}

// Soft electric-piano eighths walking through the chord under the lead.
void AddArpeggio(Samples& mix, double start, const Chord& chord) {
  for (int step = 0; step < 2 * kBeatsPerChord; ++step) {
    AddTone(mix, kRate,
            {.start = start + step * kBeat / 2,
             .length = 0.2,
             .hz = MidiToHz(chord.voicing[kArpPattern[step % 8]]),
             .gain = step % 4 == 0 ? 0.13 : 0.1,
             .env = {.attack = 0.004, .decayTau = 0.35, .release = 0.3},
             .partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 4.0}, {3.0, 0.1, 8.0}, {4.0, 0.05, 10.0}}});
  }
}

void AddLead(Samples& mix) {
  for (const Note& n : kMelody) {
    AddTone(mix, kRate,
            {.start = n.beat * kBeat,
             .length = n.beats * kBeat - 0.08,
             .hz = MidiToHz(n.midi),
             .gain = 0.28,
             .vibratoHz = 5.0,
             .vibratoCents = 10.0,
             .vibratoDelay = 0.25,
             .env = {.attack = 0.05, .release = 0.25},
             .partials = {{1.0, 1.0, 0.0}, {2.0, 0.15, 0.0}, {3.0, 0.05, 0.0}}});
  }
}

}  // namespace

Sound MakeMusicLoop() {
  Samples mix;
  for (int c = 0; c < kChords; ++c) {
    const double start = c * kBeatsPerChord * kBeat;
    AddPad(mix, start, kChordsInOrder[c]);
    AddBass(mix, start, kChordsInOrder[c]);
    AddArpeggio(mix, start, kChordsInOrder[c]);
  }
  AddLead(mix);

  const auto loopLength = static_cast<std::size_t>(std::lround(kLoopSeconds * kRate));
  mix.resize(std::max(mix.size(), loopLength + static_cast<std::size_t>(kTailSeconds * kRate)),
             0.0f);
  Biquad air = Biquad::LowPass(6000.0, 0.707, kRate);
  Apply(mix, air);
  Reverb hall(kRate, 0.82, 0.3);
  for (float& x : mix) x = static_cast<float>(x + 0.5 * hall.Process(x));
  // Everything above is linear, so folding the tail onto the start yields
  // exactly what a listener hears on the second and every later pass.
  FoldLoop(mix, loopLength);
  NormalizePeak(mix, kMusicPeakDb);
  return {"music_loop", kRate, std::move(mix)};
}

}  // namespace zv::sfx
