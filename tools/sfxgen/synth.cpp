/*
 * Generates and shapes mono float audio for the sound recipes. Tones and bursts are summed into a
 * Samples buffer that grows as needed, then filtered or given reverb one sample at a time, and
 * finally faded, folded or scaled to a peak. Nothing clips along the way, so sums may pass 1.0
 * until NormalizePeak sets the level. Biquad and Reverb remember earlier samples, so each separate
 * signal needs its own fresh object and must be fed in order.
 */
#include "tools/sfxgen/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv::sfx {

double Rng::Uniform() {
  // splitmix64: tiny, fast and well spread, which is all noise needs.
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 53 bits fill a double's precision exactly, giving values from 0 up to but not
  // including 1.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

namespace {

// Raised cosine with flat ends: 0 gives 0, 0.5 gives 0.5, 1 gives 1. Past 1 it falls again, so
// callers keep x within 0 to 1.
double SmoothStep(double x) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

}  // namespace

// Attack, decay and release multiply, so a note let go during its attack still fades without a
// jump. With attack 0.002, decayTau 0.18, length 0.06 and release 0.35, t = 0.235 gives about
// 0.274 from decay times 0.5 from release, or 0.137.
double Envelope::At(double t, double length) const {
  if (t < 0.0) return 0.0;
  double level = (attack > 0.0 && t < attack) ? SmoothStep(t / attack) : 1.0;
  if (decayTau > 0.0 && t > attack) level *= std::exp(-(t - attack) / decayTau);
  if (t > length) {
    const double left = release > 0.0 ? 1.0 - (t - length) / release : 0.0;
    if (left <= 0.0) return 0.0;
    level *= SmoothStep(left);
  }
  return level;
}

void AddTone(Samples& out, int rate, const Tone& tone) {
  // The start must not be negative, since it becomes an unsigned index.
  const auto first = static_cast<std::size_t>(std::lround(tone.start * rate));
  const auto count = static_cast<std::size_t>(std::ceil((tone.length + tone.env.release) * rate));
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  const double nyquistGuard = 0.45 * rate;
  // Phase is accumulated rather than computed as hz times t, so glides and vibrato bend the pitch
  // without breaking the waveform.
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double hz = tone.hz;
    // The glide is even in pitch, not in hertz: 95 to 50 passes about 68.9 halfway, then holds 50
    // through the release.
    if (tone.endHz > 0.0) hz *= std::pow(tone.endHz / tone.hz, std::min(t / tone.length, 1.0));
    if (tone.vibratoHz > 0.0 && t > tone.vibratoDelay) {
      const double since = t - tone.vibratoDelay;
      const double cents = tone.vibratoCents * std::min(since / 0.3, 1.0) *
                           std::sin(kTwoPi * tone.vibratoHz * since);
      hz *= std::pow(2.0, cents / 1200.0);
    }
    double sum = 0.0;
    for (const Partial& p : tone.partials) {
      // Partials near half the sample rate would fold back as false pitches. The test runs per
      // sample because hz moves.
      if (p.ratio * hz >= nyquistGuard) continue;
      sum += p.gain * std::exp(-p.damp * t) * std::sin(p.ratio * phase);
    }
    out[first + i] += static_cast<float>(tone.gain * tone.env.At(t, tone.length) * sum);
    phase += kTwoPi * hz / rate;
  }
}

// hz must be positive or the loop would not end. For 220 Hz under 5000 it yields 22 harmonics, the
// last at 4840.
std::vector<Partial> SawPartials(double hz, double maxHz, double rolloff, double dampPerHarmonic) {
  std::vector<Partial> partials;
  for (int k = 1; k * hz < maxHz; ++k) {
    partials.push_back(
        {static_cast<double>(k), 1.0 / std::pow(k, rolloff), dampPerHarmonic * (k - 1)});
  }
  return partials;
}

double MidiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double DbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}

// Dividing through by a0 here spares Process that term on each sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(double hz, double q, int rate) {
  const double w = kTwoPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double hz, double q, int rate) {
  const double w = kTwoPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double hz, double q, int rate) {
  const double w = kTwoPi * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  return Biquad(alpha, 0.0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::Process(double x) {
  const double y = b0_ * x + z1_;
  // z1_ must take the old z2_ before the next line replaces it.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

Reverb::Reverb(int rate, double roomSize, double damping) : feedback_(roomSize), damping_(damping) {
  // Mutually prime delay lengths (tuned at 44.1 kHz) keep the echoes from lining up.
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kAllPasses[] = {556, 441, 341, 225};
  // Scaling keeps the echo times the same at other rates: 1116 samples become 558 at 22050 Hz.
  const double scale = rate / 44100.0;
  for (int n : kCombs) combs_.push_back({std::vector<double>(std::lround(n * scale), 0.0)});
  for (int n : kAllPasses) allPasses_.push_back({std::vector<double>(std::lround(n * scale), 0.0)});
}

// Returns only the wet signal; callers add the dry one. Parallel combs build the echoes, then the
// all-passes in series smear them.
double Reverb::Process(double x) {
  double sum = 0.0;
  for (Comb& c : combs_) {
    const double out = c.line[c.pos];
    // Smoothing inside the feedback path makes high frequencies die sooner than low ones on each
    // trip round.
    c.store = out * (1.0 - damping_) + c.store * damping_;
    c.line[c.pos] = x + c.store * feedback_;
    c.pos = (c.pos + 1) % c.line.size();
    sum += out;
  }
  double y = sum / static_cast<double>(combs_.size());
  for (AllPass& a : allPasses_) {
    const double delayed = a.line[a.pos];
    a.line[a.pos] = y + delayed * 0.5;
    a.pos = (a.pos + 1) % a.line.size();
    y = delayed - y;
  }
  return y;
}

void AddAt(Samples& out, const Samples& in, std::size_t offset, double gain) {
  if (out.size() < offset + in.size()) out.resize(offset + in.size(), 0.0f);
  for (std::size_t i = 0; i < in.size(); ++i) out[offset + i] += static_cast<float>(gain * in[i]);
}

// With length 4, samples 4 and 5 are added onto 0 and 1. A shorter buffer is padded with silence
// instead.
void FoldLoop(Samples& s, std::size_t length) {
  if (length == 0) return;
  for (std::size_t i = length; i < s.size(); ++i) s[i % length] += s[i];
  s.resize(length, 0.0f);
}

void FadeEdges(Samples& s, int rate, double fadeIn, double fadeOut) {
  const auto in = std::min(s.size(), static_cast<std::size_t>(fadeIn * rate));
  const auto out = std::min(s.size(), static_cast<std::size_t>(fadeOut * rate));
  // The outermost sample at either end is multiplied by 0, so a clip starts and stops at silence.
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(SmoothStep(double(i) / in));
  for (std::size_t i = 0; i < out; ++i) {
    s[s.size() - 1 - i] *= static_cast<float>(SmoothStep(double(i) / out));
  }
}

double Peak(const Samples& s) {
  double peak = 0.0;
  for (float x : s) peak = std::max(peak, static_cast<double>(std::fabs(x)));
  return peak;
}

double Rms(const Samples& s) {
  if (s.empty()) return 0.0;
  double sum = 0.0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

void NormalizePeak(Samples& s, double peakDb) {
  const double peak = Peak(s);
  // A silent or empty buffer stays as it is, which avoids dividing by zero.
  if (peak <= 0.0) return;
  const double gain = DbToGain(peakDb) / peak;
  for (float& x : s) x = static_cast<float>(x * gain);
}

}  // namespace zv::sfx
