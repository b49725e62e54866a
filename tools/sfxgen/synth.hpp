#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The building blocks every clip is made of: oscillators, envelopes, noise and
// filters. Everything renders offline into float buffers in [-1, 1].
namespace zv::sfx {

using Samples = std::vector<float>;

inline constexpr double kTwoPi = 6.283185307179586;

// A fixed-seed generator of our own: std::uniform_real_distribution may differ
// between standard libraries, and the shipped files must not.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  double Uniform();  // [0, 1)
  double Bipolar() { return 2.0 * Uniform() - 1.0; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

 private:
  std::uint64_t state_;
};

// Linear rise, optional exponential fall, and a fade-out once the note is released.
struct Envelope {
  double attack = 0.005;
  double decayTau = 0.0;  // 0 keeps the level after the attack
  double release = 0.05;

  double At(double t, double length) const;
};

// One sine component of a tone; damp adds its own decay so that upper partials
// die first, which is what makes plucks and bells sound natural.
struct Partial {
  double ratio = 1.0;
  double gain = 1.0;
  double damp = 0.0;  // per second
};

struct Tone {
  double start = 0.0;   // seconds into the buffer
  double length = 0.1;  // seconds before the release begins
  double hz = 440.0;
  double endHz = 0.0;  // > 0: glide exponentially to this pitch over length
  double gain = 1.0;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  double vibratoDelay = 0.0;
  Envelope env;
  std::vector<Partial> partials{{1.0, 1.0, 0.0}};
};

// Adds the tone into out, growing out when the tone runs past its end.
void AddTone(Samples& out, int rate, const Tone& tone);

// Partials of a sawtooth (all harmonics, 1/k) up to maxHz, each damped more than the last.
std::vector<Partial> SawPartials(double hz, double maxHz, double rolloff, double dampPerHarmonic);

double MidiToHz(double note);
double DbToGain(double db);

// RBJ biquad sections, in transposed direct form II.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q, int rate);
  static Biquad HighPass(double hz, double q, int rate);
  static Biquad BandPass(double hz, double q, int rate);  // 0 dB at the centre

  double Process(double x);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0.0, z2_ = 0.0;
};

// A small Schroeder/Moorer room: parallel damped combs into series all-passes.
// It is linear and time-invariant, which is what lets a loop be folded after it.
class Reverb {
 public:
  Reverb(int rate, double roomSize, double damping);
  double Process(double x);

 private:
  struct Comb {
    std::vector<double> line;
    std::size_t pos = 0;
    double store = 0.0;
  };
  struct AllPass {
    std::vector<double> line;
    std::size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
  double feedback_;
  double damping_;
};

// Adds in into out at offset (samples) times gain, growing out as needed.
void AddAt(Samples& out, const Samples& in, std::size_t offset, double gain);

// Runs every sample through a filter-like object in place.
template <typename Filter>
void Apply(Samples& s, Filter& filter) {
  for (float& x : s) x = static_cast<float>(filter.Process(x));
}

// Wraps everything past length back onto the start, so the buffer played over
// and over sounds exactly like the piece played continuously.
void FoldLoop(Samples& s, std::size_t length);

// Short raised-cosine fades, so no clip starts or stops on a jump.
void FadeEdges(Samples& s, int rate, double fadeIn, double fadeOut);

double Peak(const Samples& s);
double Rms(const Samples& s);
void NormalizePeak(Samples& s, double peakDb);

}  // namespace zv::sfx
