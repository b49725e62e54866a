/*
 * Turns a progress value into an eased one and translates between curves and their names. Evaluate
 * settles both ends and passes what lies strictly between 0 and 1 to Curve, which picks the
 * formula. One table in enumerator order serves both name lookups and the list of all curves, so a
 * new curve needs a row there as well as a case in Curve.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Gives a peak overshoot of about 10%: InBack bottoms out near -0.1 at t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
// The in-out Back curve scales the overshoot so each half peaks like the
// single-sided curves do.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

struct NamedEase {
  Ease ease;
  std::string_view name;
};

constexpr std::array<NamedEase, 31> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

constexpr std::array<Ease, kNames.size()> kAll = [] {
  std::array<Ease, kNames.size()> all{};
  for (std::size_t i = 0; i < kNames.size(); ++i) all[i] = kNames[i].ease;
  return all;
}();

// EaseName indexes the table by enumerator value.
static_assert([] {
  // Swapping two rows fails the build here, and so does leaving one out, as the array's last
  // element would then hold value 0 instead of its index.
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (static_cast<std::size_t>(kNames[i].ease) != i) return false;
  }
  return true;
}());

// Power curves share one shape: In is t^n, Out mirrors it, InOut joins a
// half-size In and Out at the midpoint.
float InPow(float t, int n) {
  return std::pow(t, static_cast<float>(n));
}
float OutPow(float t, int n) {
  return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
}
float InOutPow(float t, int n) {
  const float p = static_cast<float>(n);
  // The first branch is (2t)^n / 2 multiplied out: t = 0.25 with n = 3 gives 4 * 0.015625 =
  // 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
  return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p)
                  : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}

float OutBounce(float t) {
  // Four parabola arcs that meet at height 1. n is d squared, so the first arc reaches 1 at t =
  // 1/d. The others are centred on their low points and lifted: the second has its edges 0.5/d
  // from its centre, which gives 0.25 + 0.75 = 1.
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InBack(float t) {
  return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
}

float OutBack(float t) {
  const float u = t - 1.0f;
  return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
}

float InOutBack(float t) {
  constexpr float c = kBackInOutOvershoot;
  if (t < 0.5f) {
    // u rescales this half to 0..1. The larger overshoot dips to about -0.2, which the halving
    // brings back to about -0.1.
    const float u = 2.0f * t;
    return u * u * ((c + 1.0f) * u - c) / 2.0f;
  }
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

float InElastic(float t) {
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
}

float OutElastic(float t) {
  // The 0.75 shift puts the sine at -1 for t = 0, so the curve starts from -1 + 1 = 0.
  return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
}

float InOutElastic(float t) {
  // At t = 0.5 the angle is -1.125 * 2pi / 4.5 = -pi/2, so s is -1 and both branches give 0.5.
  const float s = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
  if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f;
  return std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}

float InOutExpo(float t) {
  if (t < 0.5f) return std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f;
  return (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float InOutCirc(float t) {
  if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f;
  const float u = -2.0f * t + 2.0f;
  return (std::sqrt(1.0f - u * u) + 1.0f) / 2.0f;
}

// Expects t inside 0..1: beyond it the Circ curves would take roots of negative numbers and give
// NaN.
float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return InOutCirc(t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return OutBack(t);
    case Ease::InOutBack:
      return InOutBack(t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      // Time and value are both reversed, so the small bounces come first and the large one last.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // A value that matches no case is treated as linear.
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The closed-form curves only approach their ends (Expo never reaches 0,
  // Elastic's sine is off by rounding), so the ends are pinned here; the
  // negated test also sends NaN to 0.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Curve(ease, t);
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const NamedEase& entry : kNames) {
    // The match is exact and case-sensitive: "inquad" gives nullopt.
    if (entry.name == name) return entry.ease;
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  // An out-of-range value is named after the first row, "Linear", in line with Curve's fallback.
  return index < kNames.size() ? kNames[index].name : kNames[0].name;
}

std::span<const Ease> AllEases() {
  return kAll;
}

}  // namespace zv
