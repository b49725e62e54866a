/*
 * Checks the easing curves through Evaluate and the lookup of curves by name. Some tests walk
 * AllEases for rules that bind every curve: pinned ends, continuity, range and names. Others
 * compare the In, Out and InOut forms of one shape through the kFamilies table, so a slip in one
 * form shows up against its partners. A table of known samples ties the shapes to absolute
 * numbers, which the comparisons alone could not do. A curve added to the enum needs its own rows
 * in those tables and a new total in the name test.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace zv {
namespace {

std::string Name(Ease ease) {
  return std::string(EaseName(ease));
}

// The ends are compared exactly, without a tolerance. Input outside 0 to 1 is held to the nearer
// end, and NaN counts as 0.
TEST(EaseTest, EveryEaseIsPinnedAtItsEnds) {
  for (Ease ease : AllEases()) {
    SCOPED_TRACE(Name(ease));
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

struct KnownValue {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, KnownValues) {
  // Each expected value follows from the curve's formula. For OutBack at 0.6, u = 0.6 - 1 = -0.4,
  // and 1 + 2.70158 * u^3 + 1.70158 * u^2 = 1 - 0.17290112 + 0.2722528 = 1.09935168.
  const KnownValue cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
      {Ease::OutBack, 0.6f, 1.09935168f},
      {Ease::InOutBack, 0.25f, -0.09968184f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, 0.01196944f},
      // One sample in each of the four arcs of the bounce.
      {Ease::OutBounce, 0.25f, 0.47265625f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.95f, 0.98453125f},
      {Ease::InBounce, 0.5f, 0.234375f},
  };
  for (const KnownValue& c : cases) {
    SCOPED_TRACE(Name(c.ease) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

struct Family {
  Ease in, out, inOut;
};

// Linear is left out because it has no In, Out and InOut forms to compare.
constexpr Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// Out is In played backwards and upside down, and InOut is its own mirror;
// a wrong constant in one of them breaks the pairing.
TEST(EaseTest, FamiliesMirrorEachOther) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(Name(f.in));
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
    // With InQuad, Out at 0.3 must be 1 - In(0.7) = 1 - 0.49 = 0.51. The ends are skipped here
    // because they are pinned exactly elsewhere.
    for (int i = 1; i < 100; ++i) {
      const float t = static_cast<float>(i) / 100.0f;
      EXPECT_NEAR(Evaluate(f.out, t), 1.0f - Evaluate(f.in, 1.0f - t), 1e-4f) << "t=" << t;
      EXPECT_NEAR(Evaluate(f.inOut, t), 1.0f - Evaluate(f.inOut, 1.0f - t), 1e-4f) << "t=" << t;
    }
  }
}

// Back and Elastic change their constants for the in-out form; the others
// join a half-size In to a half-size Out.
TEST(EaseTest, InOutJoinsHalfCurves) {
  for (const Family& f : kFamilies) {
    if (f.in == Ease::InBack || f.in == Ease::InElastic) continue;
    SCOPED_TRACE(Name(f.inOut));
    // Only the first half is sampled, since the mirror test carries the result over to the second.
    // For example, InOutQuad at 0.25 is InQuad(0.5) / 2 = 0.125.
    for (int i = 1; i < 50; ++i) {
      const float t = static_cast<float>(i) / 100.0f;
      EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2.0f * t) / 2.0f, 1e-4f) << "t=" << t;
    }
  }
}

// Piecewise curves must meet where their pieces join: the midpoint of every
// in-out curve and the arcs of the bounce, in all three forms.
TEST(EaseTest, PiecesMeetAtTheirSeams) {
  std::vector<float> seams = {0.5f};
  for (float k : {1.0f, 2.0f, 2.5f}) {
    // OutBounce changes arcs at 1/2.75, 2/2.75 and 2.5/2.75. InBounce is its mirror image, so its
    // arcs change at one minus each of these: 0.3636 becomes 0.6364.
    const float arc = k / 2.75f;
    for (float s : {arc, 1.0f - arc, arc / 2.0f, 0.5f + arc / 2.0f}) seams.push_back(s);
  }
  constexpr float kSide = 1e-6f;
  for (Ease ease : AllEases()) {
    SCOPED_TRACE(Name(ease));
    for (float s : seams) {
      // The tolerance must leave room for steep curves. InOutCirc is vertical at 0.5, so a
      // millionth to either side already moves it by about 0.001, and the two samples differ by
      // about 0.002.
      EXPECT_NEAR(Evaluate(ease, s - kSide), Evaluate(ease, s + kSide), 5e-3f) << "seam " << s;
    }
  }
}

TEST(EaseTest, OnlyBackAndElasticLeaveTheUnitRange) {
  const std::set<Ease> overshooting = {Ease::InBack,    Ease::OutBack,    Ease::InOutBack,
                                       Ease::InElastic, Ease::OutElastic, Ease::InOutElastic};
  for (Ease ease : AllEases()) {
    SCOPED_TRACE(Name(ease));
    // Starting from the unit range itself means that a curve staying inside leaves both bounds
    // untouched.
    float lowest = 0.0f;
    float highest = 1.0f;
    for (int i = 0; i <= 1000; ++i) {
      const float v = Evaluate(ease, static_cast<float>(i) / 1000.0f);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    // Comparing the two truth values works both ways: a listed curve must overshoot, and an
    // unlisted one must not. The 1e-4 margin ignores rounding.
    EXPECT_EQ(overshooting.contains(ease), lowest < -1e-4f || highest > 1.0f + 1e-4f);
  }
}

TEST(EaseTest, BackOvershootsOnTheExpectedSides) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
}

TEST(EaseTest, SmoothCurvesNeverTurnBack) {
  for (const Family& f : kFamilies) {
    // Bounce stays within range but falls back between its arcs, so it is left out along with the
    // two overshooting families.
    if (f.in == Ease::InBack || f.in == Ease::InElastic || f.in == Ease::InBounce) continue;
    for (Ease ease : {f.in, f.out, f.inOut}) {
      SCOPED_TRACE(Name(ease));
      for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f)) << i;
      }
    }
  }
}

TEST(EaseTest, NamesRoundTripAndAreDistinct) {
  std::set<std::string> names;
  for (Ease ease : AllEases()) {
    names.insert(Name(ease));
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease) << Name(ease);
  }
  // Linear plus ten families of three makes 31. The set drops duplicates, so two curves sharing a
  // name would bring the total down.
  EXPECT_EQ(names.size(), 31u);
  // The round trip only proves that the two functions agree with each other; these literals pin
  // the actual spelling.
  EXPECT_EQ(EaseFromName("InOutQuad"), Ease::InOutQuad);
  EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
}

TEST(EaseTest, UnknownNamesAreRejected) {
  // Matching is exact: case, inner and trailing spaces and one letter too many each lead to
  // rejection.
  for (const char* name : {"", "linear", "OUTBACK", "Out Back", "OutBack ", "InOutBounces"}) {
    EXPECT_EQ(EaseFromName(name), std::nullopt) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace zv
