#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace zv {

// One thing a random player does.
struct MonkeyEvent {
  enum class Kind { Tap, TapControl, Drag, Back, Digit, Tilt, Shake, Away, Wait };
  Kind kind = Kind::Wait;
  Vec2 at;             // screen point of a tap or the start of a drag
  Vec2 by;             // a drag's travel
  double seconds = 0;  // a drag's, a wait's or a stay in the background's length
  int digit = 0;       // a typed digit
  double pick = 0;     // which of the controls on screen a control tap takes, in [0, 1)
  Vec3 tilt;           // the accelerometer reading a tilt leaves
};

const char* KindName(MonkeyEvent::Kind kind);

// A random player drawn from one seed: the same seed gives the same events on
// every machine, so that a failure can be replayed from its seed and index.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : state_(seed) {}
  MonkeyEvent Next();

 private:
  std::uint64_t NextBits();
  double Uniform(double lo, double hi);  // in [lo, hi)
  int Below(int n);                      // in [0, n)

  std::uint64_t state_;
};

}  // namespace zv
