#include "tools/sfxgen/effects.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace zv::sfx {

namespace {

constexpr int kRate = 44100;

std::size_t At(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kRate));
}

// Noise shaped by a quick exponential decay: the raw stuff of clicks and claps.
Samples NoiseBurst(Rng& rng, double seconds, double tau) {
  Samples s(At(seconds));
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] = static_cast<float>(rng.Bipolar() * std::exp(-static_cast<double>(i) / kRate / tau));
  }
  return s;
}

// A little room around dry effects, so they do not sound pasted on.
void AddRoom(Samples& s, double wet, double roomSize, double tailSeconds) {
  s.resize(s.size() + At(tailSeconds), 0.0f);
  Reverb room(kRate, roomSize, 0.35);
  for (float& x : s) x = static_cast<float>(x + wet * room.Process(x));
}

Sound Finish(const char* name, Samples s, double fadeOut, double peakDb = kEffectPeakDb) {
  FadeEdges(s, kRate, 0.0005, fadeOut);
  NormalizePeak(s, peakDb);
  return {name, kRate, std::move(s)};
}

// Bell-like partials: the octave and twelfth fade sooner than the fundamental.
std::vector<Partial> BellPartials() {
  return {{1.0, 1.0, 0.0}, {2.0, 0.4, 5.0}, {3.0, 0.15, 9.0}, {4.2, 0.06, 14.0}};
}

}  // namespace

Sound MakeButtonClick() {
  Rng rng(0xC11C);
  Samples s;
  AddTone(s, kRate,
          {.length = 0.004,
           .hz = 1500.0,
           .env = {.attack = 0.0008, .decayTau = 0.008, .release = 0.03},
           .partials = {{1.0, 1.0, 0.0}, {2.3, 0.35, 150.0}}});
  Samples tick = NoiseBurst(rng, 0.01, 0.0012);
  Biquad tickBand = Biquad::BandPass(3500.0, 0.9, kRate);
  Apply(tick, tickBand);
  AddAt(s, tick, 0, 0.8);
  // Rounding off the top is what keeps the click soft rather than sharp.
  Biquad soften = Biquad::LowPass(6000.0, 0.707, kRate);
  Apply(s, soften);
  return Finish("button_click", std::move(s), 0.005);
}

Sound MakeCoin() {
  const std::vector<Partial> bright = {
      {1.0, 1.0, 0.0}, {2.0, 0.35, 6.0}, {3.0, 0.25, 10.0}, {4.0, 0.12, 14.0}, {5.0, 0.08, 18.0}};
  Samples s;
  AddTone(s, kRate,
          {.length = 0.07,
           .hz = MidiToHz(83),  // B5
           .env = {.attack = 0.002, .decayTau = 0.0, .release = 0.015},
           .partials = bright});
  AddTone(s, kRate,
          {.start = 0.075,
           .length = 0.06,
           .hz = MidiToHz(88),  // E6
           .env = {.attack = 0.002, .decayTau = 0.18, .release = 0.35},
           .partials = bright});
  AddRoom(s, 0.15, 0.7, 0.25);
  return Finish("coin", std::move(s), 0.05);
}

Sound MakeClap() {
  Rng rng(0xC1A9);
  // Three people clapping at their own pace, slightly out of step.
  struct Clapper {
    double first, period, gain, hz;
    int claps;
  };
  const Clapper clappers[] = {
      {0.00, 0.30, 1.00, 1250.0, 5}, {0.14, 0.31, 0.80, 1550.0, 4}, {0.23, 0.33, 0.65, 1050.0, 3}};
  Samples s;
  for (const Clapper& c : clappers) {
    for (int n = 0; n < c.claps; ++n) {
      // A real clap is a few quick cracks as the palms meet, then a short ring.
      Samples clap;
      double offset = 0.0;
      for (double crack : {1.0, 0.8, 0.7}) {
        AddAt(clap, NoiseBurst(rng, 0.012, 0.0025), At(offset), crack);
        offset += rng.Range(0.007, 0.011);
      }
      AddAt(clap, NoiseBurst(rng, 0.15, 0.03), At(offset), 0.9);
      Biquad body = Biquad::BandPass(c.hz * rng.Range(0.9, 1.1), 1.1, kRate);
      Biquad noLows = Biquad::HighPass(600.0, 0.707, kRate);
      Apply(clap, body);
      Apply(clap, noLows);
      const double when = c.first + n * c.period + rng.Range(-0.015, 0.015);
      const double tiring = 1.0 - 0.08 * n;
      AddAt(s, clap, At(when), c.gain * tiring * rng.Range(0.85, 1.0));
    }
  }
  AddRoom(s, 0.25, 0.78, 0.3);
  return Finish("clap", std::move(s), 0.08);
}

namespace {

// Stick-slip friction: the hinge lets go in tiny jolts whose rate is heard as
// the creak's pitch; the door's wood rings at a few fixed resonances.
Samples Creak(Rng& rng, double seconds) {
  Samples pulses(At(seconds), 0.0f);
  double t = 0.0;
  while (t < seconds) {
    const double u = t / seconds;
    const double rate =
        70.0 + 110.0 * std::pow(std::sin(3.14159265 * u), 0.7) + 25.0 * std::sin(kTwoPi * 3.1 * u);
    const double swell = std::min(1.0, u / 0.12) * std::min(1.0, (1.0 - u) / 0.2);
    pulses[std::min(At(t), pulses.size() - 1)] += static_cast<float>(swell * rng.Range(0.6, 1.0));
    t += rng.Range(0.88, 1.12) / rate;
  }
  struct Mode {
    double hz, q, gain;
  };
  const Mode modes[] = {
      {600.0, 6.0, 1.0}, {1250.0, 9.0, 0.7}, {2150.0, 12.0, 0.45}, {3300.0, 14.0, 0.25}};
  Samples wood(pulses.size(), 0.0f);
  for (const Mode& m : modes) {
    Samples ring = pulses;
    Biquad resonance = Biquad::BandPass(m.hz, m.q, kRate);
    Apply(ring, resonance);
    AddAt(wood, ring, 0, m.gain);
  }
  // The raw jolts are clicks with energy up to the top; a real door muffles them.
  Biquad muffle = Biquad::LowPass(4500.0, 0.707, kRate);
  Apply(wood, muffle);
  NormalizePeak(wood, -4.0);
  return wood;
}

// The door meeting its stop: a falling low knock with a muffled slap of air.
Samples Thud(Rng& rng) {
  Samples s;
  AddTone(s, kRate,
          {.length = 0.12,
           .hz = 95.0,
           .endHz = 50.0,
           .env = {.attack = 0.002, .decayTau = 0.07, .release = 0.05},
           .partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 20.0}, {3.0, 0.12, 40.0}}});
  Samples slap = NoiseBurst(rng, 0.12, 0.03);
  Biquad muffle = Biquad::LowPass(350.0, 0.707, kRate);
  Apply(slap, muffle);
  AddAt(s, slap, 0, 1.5);
  Samples knock = NoiseBurst(rng, 0.08, 0.012);
  Biquad plank = Biquad::BandPass(220.0, 4.0, kRate);
  Apply(knock, plank);
  AddAt(s, knock, 0, 2.0);
  NormalizePeak(s, 0.0);
  return s;
}

}  // namespace

Sound MakeDoorOpen() {
  Rng rng(0xD00B);
  Samples s;
  Samples latch = NoiseBurst(rng, 0.012, 0.003);
  Biquad metal = Biquad::BandPass(2800.0, 2.0, kRate);
  Apply(latch, metal);
  AddAt(s, latch, 0, 1.2);
  AddTone(s, kRate,
          {.length = 0.002,
           .hz = 1900.0,
           .gain = 0.15,
           .env = {.attack = 0.0005, .decayTau = 0.01, .release = 0.02}});
  AddAt(s, Creak(rng, 0.72), At(0.06), 1.0);
  const Samples thud = Thud(rng);
  AddAt(s, thud, At(0.80), 1.0);
  AddAt(s, thud, At(0.885), 0.25);  // it bounces once against the frame
  AddRoom(s, 0.12, 0.7, 0.15);
  return Finish("door_open", std::move(s), 0.05);
}

Sound MakeKeypad() {
  // Two tones at once, as a phone's keypad does (the "5" key's pair).
  Samples s;
  for (double hz : {770.0, 1336.0}) {
    AddTone(s, kRate,
            {.length = 0.11, .hz = hz, .gain = 0.5, .env = {.attack = 0.003, .release = 0.02}});
  }
  return Finish("keypad", std::move(s), 0.002, kSustainedPeakDb);
}

Sound MakeRightAnswer() {
  Samples s;
  const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    AddTone(s, kRate,
            {.start = 0.085 * i,
             .length = last ? 0.5 : 0.25,
             .hz = MidiToHz(notes[i]),
             .gain = last ? 1.0 : 0.85,
             .vibratoHz = last ? 5.5 : 0.0,
             .vibratoCents = last ? 12.0 : 0.0,
             .vibratoDelay = 0.15,
             .env = {.attack = 0.003, .decayTau = last ? 0.45 : 0.25, .release = 0.15},
             .partials = BellPartials()});
  }
  for (double note : {88.0, 91.0}) {  // a sparkle of E6 and G6 over the top note
    AddTone(s, kRate,
            {.start = 0.255,
             .length = 0.3,
             .hz = MidiToHz(note),
             .gain = 0.22,
             .env = {.attack = 0.004, .decayTau = 0.3, .release = 0.15},
             .partials = BellPartials()});
  }
  AddRoom(s, 0.2, 0.75, 0.35);
  return Finish("right_answer", std::move(s), 0.08);
}

Sound MakeWrongAnswer() {
  Samples s;
  struct Step {
    double start, length, hz;
  };
  for (const Step& step : {Step{0.0, 0.18, 220.0}, Step{0.22, 0.26, 165.0}}) {
    AddTone(s, kRate,
            {.start = step.start,
             .length = step.length,
             .hz = step.hz,
             .endHz = step.hz * 0.96,
             .vibratoHz = 9.0,
             .vibratoCents = 15.0,
             .env = {.attack = 0.008, .release = 0.05},
             .partials = SawPartials(step.hz, 5000.0, 1.0, 2.0)});
  }
  // A buzz, but a dull one: the game says "no", it does not scold.
  Biquad dull = Biquad::LowPass(1400.0, 0.707, kRate);
  Apply(s, dull);
  return Finish("wrong_answer", std::move(s), 0.01, kSustainedPeakDb);
}

}  // namespace zv::sfx
