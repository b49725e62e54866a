#include "app/automation/monkey.hpp"

#include <array>

#include "engine/input/input.hpp"

namespace zv {
namespace {

using Kind = MonkeyEvent::Kind;

// Weights out of 100. Most taps aim at a control on screen, since taps at random
// points seldom reach the small buttons that lead to other screens.
struct Weighted {
  Kind kind;
  int weight;
};
constexpr std::array<Weighted, 9> kMix{{{Kind::Tap, 30},
                                        {Kind::TapControl, 34},
                                        {Kind::Drag, 8},
                                        {Kind::Back, 4},
                                        {Kind::Digit, 8},
                                        {Kind::Tilt, 3},
                                        {Kind::Shake, 2},
                                        {Kind::Away, 2},
                                        {Kind::Wait, 9}}};

}  // namespace

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Tap:
      return "tap";
    case Kind::TapControl:
      return "tap a control";
    case Kind::Drag:
      return "drag";
    case Kind::Back:
      return "back key";
    case Kind::Digit:
      return "digit";
    case Kind::Tilt:
      return "tilt";
    case Kind::Shake:
      return "shake";
    case Kind::Away:
      return "background";
    case Kind::Wait:
      return "wait";
  }
  return "?";
}

// splitmix64: tiny, fast and the same everywhere, unlike the standard
// distributions, whose results differ between standard libraries.
std::uint64_t Monkey::NextBits() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

double Monkey::Uniform(double lo, double hi) {
  return lo + (hi - lo) * static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

int Monkey::Below(int n) {
  return static_cast<int>(NextBits() % static_cast<std::uint64_t>(n));
}

MonkeyEvent Monkey::Next() {
  MonkeyEvent e;
  int roll = Below(100);
  for (const Weighted& w : kMix) {
    if (roll < w.weight) {
      e.kind = w.kind;
      break;
    }
    roll -= w.weight;
  }
  auto anywhere = [this] {
    return Vec2{static_cast<float>(Uniform(0, Input::kScreenWidth)),
                static_cast<float>(Uniform(0, Input::kScreenHeight))};
  };
  switch (e.kind) {
    case Kind::Tap:
      e.at = anywhere();
      break;
    case Kind::TapControl:
      e.pick = Uniform(0, 1);
      break;
    case Kind::Drag:
      e.at = anywhere();
      e.by = {static_cast<float>(Uniform(-700, 700)), static_cast<float>(Uniform(-700, 700))};
      e.seconds = Uniform(0.05, 0.6);
      break;
    case Kind::Digit:
      e.digit = Below(10);
      break;
    case Kind::Tilt:
      // Now and then the phone is laid flat again, so tilts do not pile up.
      e.tilt = Below(4) == 0 ? Vec3{0, 0, -1}
                             : Vec3{static_cast<float>(Uniform(-1, 1)),
                                    static_cast<float>(Uniform(-1, 1)), -1};
      break;
    case Kind::Away:
      e.seconds = Uniform(0, 3);
      break;
    case Kind::Wait:
      e.seconds = Uniform(0.05, 1.5);
      break;
    case Kind::Back:
    case Kind::Shake:
      break;
  }
  return e;
}

}  // namespace zv
