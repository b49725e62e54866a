/*
 * Drives a TweenRunner by hand, frame by frame, and checks values, callbacks and the frames they
 * fall on. Step raises frame_ and then calls Update with a scaled and an unscaled time; Track
 * makes a linear tween that records its writes and completion in a Probe. At 60 frames a second,
 * expected frames follow from seconds times 60. The tests go from single tweens through killing,
 * handles and loops to sequences, whose tweens run on the sequence's clock.
 */
#include "engine/tween/tween_runner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zv {
namespace {

// A float cannot hold 1/60 exactly, so sixty of them need not add up to exactly 1. The tests still
// expect a 1 s tween to complete on frame 60, neither one early nor one late.
constexpr float kStep = 1.0f / 60.0f;

// Stands in for an animated object: a value, the frames it was written on,
// and a name whose address serves as the tween target.
struct Probe {
  float value = -1.0f;
  int writes = 0;
  int completions = 0;
  int lastWriteFrame = -1;
  int completeFrame = -1;
};

class TweenRunnerTest : public ::testing::Test {
 protected:
  // One frame of 1/60 s for both clocks unless told otherwise.
  void Step(float scaled = kStep, float unscaled = kStep) {
    // Raised before Update so that callbacks see the number of the frame they run in; the first
    // frame is 1.
    ++frame_;
    runner_.Update(scaled, unscaled);
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
  }

  // The Probe's address is the target and the lambdas hold a reference to it, so it must live as
  // long as the tween can still be updated or completed. Linear easing lets expected values be
  // worked out by hand; a test may chain another SetEase over it.
  TweenHandle Track(Probe& probe, float from, float to, float duration) {
    return runner_
        .To(&probe, from, to, duration,
            [this, &probe](float v) {
              probe.value = v;
              ++probe.writes;
              probe.lastWriteFrame = frame_;
            })
        .SetEase(Ease::Linear)
        .OnComplete([this, &probe] {
          ++probe.completions;
          probe.completeFrame = frame_;
        });
  }

  TweenRunner runner_;
  int frame_ = 0;
};

struct TimingCase {
  float duration;
  float delay;
  int completeFrame;
};

// A case ends on frame (delay + duration) * 60: 2 s after a delay of 0.25 s gives 135. A tween
// with neither still needs one update, so it ends on frame 1.
TEST_F(TweenRunnerTest, CompletesOnTheFrameItsTimeIsReached) {
  const TimingCase cases[] = {
      {1.0f, 0.0f, 60},   {0.5f, 0.0f, 30},  {0.1f, 0.0f, 6}, {1.0f / 3.0f, 0.0f, 20},
      {2.0f, 0.25f, 135}, {0.25f, 0.5f, 45}, {0.0f, 0.0f, 1}, {0.0f, 0.5f, 30},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE("duration " + std::to_string(c.duration) + " delay " + std::to_string(c.delay));
    runner_.KillAll();
    frame_ = 0;
    Probe probe;
    Track(probe, 3.0f, 7.5f, c.duration).SetDelay(c.delay);
    Steps(c.completeFrame - 1);
    EXPECT_EQ(probe.completions, 0);
    EXPECT_NE(probe.value, 7.5f);
    Step();
    EXPECT_EQ(probe.completions, 1);
    EXPECT_EQ(probe.completeFrame, c.completeFrame);
    EXPECT_EQ(probe.value, 7.5f);  // bit for bit, not near
    Steps(30);
    EXPECT_EQ(probe.completions, 1);
    EXPECT_EQ(probe.lastWriteFrame, c.completeFrame);
    EXPECT_EQ(runner_.ActiveCount(), 0);
  }
}

TEST_F(TweenRunnerTest, WritesEveryFrameAfterTheDelayOnly) {
  Probe probe;
  Track(probe, 0.0f, 1.0f, 0.5f).SetDelay(0.25f);
  Steps(14);
  EXPECT_EQ(probe.writes, 0);
  Step();  // the delay ends exactly here: the start value is shown
  EXPECT_EQ(probe.writes, 1);
  EXPECT_EQ(probe.value, 0.0f);
  Steps(15);
  EXPECT_EQ(probe.writes, 16);
  EXPECT_NEAR(probe.value, 0.5f, 1e-5f);
}

TEST_F(TweenRunnerTest, EaseShapesTheValues) {
  Probe linear, quad, back;
  Track(linear, 0.0f, 10.0f, 1.0f);
  Track(quad, 0.0f, 10.0f, 1.0f).SetEase(Ease::InQuad);
  Track(back, 0.0f, 10.0f, 1.0f).SetEase(Ease::OutBack);
  float highest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Step();
    highest = std::max(highest, back.value);
    if (frame_ == 30) {
      EXPECT_NEAR(linear.value, 5.0f, 1e-4f);
      EXPECT_NEAR(quad.value, 2.5f, 1e-4f);
    }
  }
  EXPECT_GT(highest, 10.5f);
  EXPECT_EQ(back.value, 10.0f);
}

TEST_F(TweenRunnerTest, DefaultEaseIsOutQuad) {
  Probe probe;
  runner_.To(&probe, 0.0f, 1.0f, 1.0f, [&](float v) { probe.value = v; });
  Steps(30);
  EXPECT_NEAR(probe.value, Evaluate(kDefaultEase, 0.5f), 1e-5f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenRunnerTest, UnscaledTweensIgnoreTheTimeScale) {
  Probe scaled, unscaled;
  Track(scaled, 0.0f, 1.0f, 0.5f);
  Track(unscaled, 0.0f, 1.0f, 0.5f).SetUnscaled();
  for (int i = 0; i < 30; ++i) Step(0.0f, kStep);  // time scale 0: game time stands still
  EXPECT_EQ(unscaled.completeFrame, 30);
  EXPECT_EQ(unscaled.value, 1.0f);
  EXPECT_EQ(scaled.completions, 0);
  // With no time passing the tween has still begun and written its start value; otherwise this
  // would be the -1 of a fresh Probe.
  EXPECT_EQ(scaled.value, 0.0f);
  EXPECT_EQ(runner_.ActiveCount(), 1);
  for (int i = 0; i < 30; ++i) Step(kStep, 0.0f);
  EXPECT_EQ(scaled.completeFrame, 60);
}

TEST_F(TweenRunnerTest, StartValueIsReadWhenTheDelayEnds) {
  float x = 1.0f;
  int starts = 0;
  runner_
      .To(
          &x, [&] { return x; }, 5.0f, 0.5f, [&](float v) { x = v; })
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnStart([&] { ++starts; });
  Steps(10);
  x = 3.0f;  // moved by someone else before the tween begins
  // Frame 30 ends the 0.5 s delay. The getter then reads 3, so the tween runs from 3 to 5 and is
  // at 4 after 15 of its 30 frames.
  Steps(20);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(x, 3.0f);
  Steps(15);
  EXPECT_NEAR(x, 4.0f, 1e-4f);
  Steps(15);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(starts, 1);
}

struct Vec2 {
  float x, y;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
};

TEST_F(TweenRunnerTest, ValueTweensLerpEveryComponent) {
  Vec2 pos{0.1f, -3.0f};
  const Vec2 to{0.7f, 2.3f};
  runner_
      .ToValue<Vec2>(
          &pos, [&] { return pos; }, to, 1.0f, [&](const Vec2& v) { pos = v; })
      .SetEase(Ease::Linear);
  Steps(30);
  EXPECT_NEAR(pos.x, 0.4f, 1e-5f);
  EXPECT_NEAR(pos.y, -0.35f, 1e-5f);
  Steps(30);
  // Rounding in from + (to - from) can miss the target by a bit, so the last write has to be the
  // target itself.
  EXPECT_EQ(pos.x, to.x);
  EXPECT_EQ(pos.y, to.y);
}

TEST_F(TweenRunnerTest, TweensMadeDuringAnUpdateStartOnTheNext) {
  Probe first, second;
  Track(first, 0.0f, 1.0f, 0.0f).OnComplete([&] { Track(second, 0.0f, 2.0f, 0.0f); });
  Step();
  EXPECT_EQ(first.value, 1.0f);
  EXPECT_EQ(second.writes, 0);
  EXPECT_EQ(runner_.ActiveCount(), 1);
  Step();
  EXPECT_EQ(second.value, 2.0f);
  EXPECT_EQ(second.completeFrame, 2);
}

// Targets earlier and later in the runner's list than the killing tween,
// and the killing tween itself: none is called again.
TEST_F(TweenRunnerTest, KillByTargetFromACallbackStopsEveryTweenOfIt) {
  Probe door, other;
  Track(door, 0.0f, 1.0f, 1.0f);
  Track(other, 0.0f, 1.0f, 1.0f).OnUpdate([&] {
    if (frame_ == 10) {
      runner_.Kill(&door);
      runner_.Kill(&other);
    }
  });
  Track(door, 5.0f, 6.0f, 1.0f);
  Steps(10);
  const int doorWrites = door.writes;
  const int otherWrites = other.writes;
  EXPECT_EQ(doorWrites, 10 + 9);  // the later door tween was killed before its 10th frame
  Steps(60);
  EXPECT_EQ(door.writes, doorWrites);
  EXPECT_EQ(other.writes, otherWrites);
  EXPECT_EQ(door.completions + other.completions, 0);
  EXPECT_EQ(runner_.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, KillingItselfInItsOwnUpdateEndsIt) {
  Probe probe;
  TweenHandle self;
  // self is captured by reference because it is assigned after the chain returns, before the first
  // update. The write comes before OnUpdate, so the third one still counts.
  self = Track(probe, 0.0f, 1.0f, 1.0f).OnUpdate([&] {
    if (probe.writes == 3) self.Kill();
  });
  Steps(60);
  EXPECT_EQ(probe.writes, 3);
  EXPECT_EQ(probe.completions, 0);
  EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenRunnerTest, KillWithCompleteLandsOnTheEnd) {
  Probe probe;
  Track(probe, 0.0f, 4.0f, 1.0f).SetDelay(2.0f);
  Steps(5);
  // The kill comes on frame 5, inside the 2 s delay, so the one write is the end value. Left
  // alone, the tween would end on frame 180, which the 200 further steps go past.
  runner_.Kill(&probe, true);
  EXPECT_EQ(probe.value, 4.0f);
  EXPECT_EQ(probe.completions, 1);
  EXPECT_EQ(runner_.ActiveCount(), 0);
  Steps(200);
  EXPECT_EQ(probe.writes, 1);
}

TEST_F(TweenRunnerTest, KillNullTargetTouchesNothing) {
  Probe probe;
  runner_.To(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { probe.value = v; });
  // Null stands for no target: killing by it must not sweep up tweens made without one. KillAll
  // does remove them.
  runner_.Kill(nullptr);
  EXPECT_EQ(runner_.ActiveCount(), 1);
  runner_.KillAll();
  EXPECT_EQ(runner_.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, CompleteRunsTheEndOnceAndHandlesOutliveTheirTween) {
  Probe probe;
  TweenHandle handle = Track(probe, 0.0f, 2.0f, 1.0f);
  Steps(10);
  handle.Complete();
  EXPECT_EQ(probe.value, 2.0f);
  EXPECT_EQ(probe.completions, 1);
  EXPECT_FALSE(handle.IsActive());
  handle.Complete();
  handle.Kill();
  handle.SetEase(Ease::InBack).SetDelay(1.0f).OnComplete([] { FAIL(); });
  Steps(60);
  EXPECT_EQ(probe.completions, 1);
  EXPECT_EQ(probe.writes, 11);

  TweenHandle orphan;
  {
    TweenRunner shortLived;
    orphan = shortLived.To(&probe, 0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_TRUE(orphan.IsActive());
  }
  // The runner is gone while its handle remains, so the handle must notice that and turn its calls
  // into no-ops. A default-made handle is inactive in the same way.
  EXPECT_FALSE(orphan.IsActive());
  orphan.Complete();
  orphan.Kill();
  EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenRunnerTest, WithoutAutoKillATweenStaysUntilKilled) {
  Probe probe;
  TweenHandle handle = Track(probe, 0.0f, 1.0f, 0.5f).SetAutoKill(false);
  Steps(90);
  EXPECT_EQ(probe.completions, 1);
  EXPECT_EQ(probe.writes, 30);
  EXPECT_TRUE(handle.IsActive());
  EXPECT_EQ(runner_.ActiveCount(), 1);
  // The tween finished on frame 30 but is kept. Complete must not run its end a second time; Kill
  // removes it.
  handle.Complete();
  EXPECT_EQ(probe.completions, 1);
  handle.Kill();
  EXPECT_EQ(runner_.ActiveCount(), 0);
}

struct LoopCase {
  int loops;
  LoopType type;
  int frames;
  float expected;
  bool complete;
};

// A loop of 0.5 s from 0 to 1, linear, looked at after some frames.
TEST_F(TweenRunnerTest, LoopsRestartOrYoyo) {
  // The exact end of a loop shows that loop's end, so Restart gives 1 on frame 30 and 1/30 on
  // frame 31. Yoyo runs back in even loops, so two loops end at 0. The 6015 frames make 200.5
  // loops, half way in either direction, and show that endless loops do not drift.
  const LoopCase cases[] = {
      {2, LoopType::Restart, 30, 1.0f, false},    {2, LoopType::Restart, 31, 1.0f / 30.0f, false},
      {2, LoopType::Restart, 60, 1.0f, true},     {3, LoopType::Yoyo, 30, 1.0f, false},
      {3, LoopType::Yoyo, 45, 0.5f, false},       {3, LoopType::Yoyo, 60, 0.0f, false},
      {3, LoopType::Yoyo, 75, 0.5f, false},       {3, LoopType::Yoyo, 90, 1.0f, true},
      {2, LoopType::Yoyo, 60, 0.0f, true},        {-1, LoopType::Yoyo, 6015, 0.5f, false},
      {-1, LoopType::Restart, 6015, 0.5f, false},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE("loops " + std::to_string(c.loops) + " yoyo " +
                 std::to_string(c.type == LoopType::Yoyo) + " frames " + std::to_string(c.frames));
    // Some cases end with their tween still playing, and its lambdas refer to a Probe that is
    // already gone.
    runner_.KillAll();
    Probe probe;
    Track(probe, 0.0f, 1.0f, 0.5f).SetLoops(c.loops, c.type);
    Steps(c.frames);
    EXPECT_NEAR(probe.value, c.expected, 1e-4f);
    EXPECT_EQ(probe.completions, c.complete ? 1 : 0);
  }
}

TEST_F(TweenRunnerTest, OneLongFrameLandsInTheRightLoop) {
  Probe yoyo, restart;
  Track(yoyo, 0.0f, 1.0f, 1.0f).SetLoops(20, LoopType::Yoyo);
  Track(restart, 0.0f, 1.0f, 1.0f).SetLoops(20, LoopType::Restart);
  Step(11.25f, 11.25f);  // in the twelfth loop, a backward one for the yoyo
  // Eleven loops are done and the twelfth is a quarter through: 1 - 0.25 for the yoyo, 0.25 for
  // the restart.
  EXPECT_NEAR(yoyo.value, 0.75f, 1e-4f);
  EXPECT_NEAR(restart.value, 0.25f, 1e-4f);
  Step(100.0f, 100.0f);
  EXPECT_EQ(yoyo.value, 0.0f);
  EXPECT_EQ(restart.value, 1.0f);
  EXPECT_EQ(yoyo.completions + restart.completions, 2);
}

TEST_F(TweenRunnerTest, CompletingAnEndlessLoopEndsTheLoopNowPlaying) {
  Probe probe;
  TweenHandle handle = Track(probe, 0.0f, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Steps(40);  // in the second loop, on the way back
  // An endless tween has no last loop to jump to, so the current loop's end is used, which is 0 on
  // the way back.
  handle.Complete();
  EXPECT_EQ(probe.value, 0.0f);
  EXPECT_EQ(probe.completions, 1);
}

TEST_F(TweenRunnerTest, HostileNumbersGiveDefaults) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  Probe badDuration, badDelay, steady;
  Track(badDuration, 0.0f, 1.0f, kNaN);
  Track(badDelay, 0.0f, 1.0f, -2.0f).SetDelay(kInf);
  Track(steady, 0.0f, 1.0f, 0.5f);
  // Negative, infinite and NaN steps count as no time, which is why steady is at 0 after both. The
  // NaN and negative durations act as zero and the infinite delay as none, so those tweens finish
  // even so.
  Step(-1.0f, kNaN);
  Step(kInf, -kInf);
  EXPECT_EQ(badDuration.value, 1.0f);
  EXPECT_EQ(badDelay.value, 1.0f);
  EXPECT_EQ(steady.value, 0.0f);
  Steps(30);
  EXPECT_EQ(steady.completeFrame, 32);
}

TEST_F(TweenRunnerTest, ActiveCountSeesNewTweensButNotTheOnesInSequences) {
  Probe a, b;
  Track(a, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(runner_.ActiveCount(), 1);
  runner_.Sequence().Append(Track(b, 0.0f, 1.0f, 1.0f));
  // a and the sequence make two; b belongs to the sequence and is not counted.
  EXPECT_EQ(runner_.ActiveCount(), 2);
  Step();
  EXPECT_EQ(runner_.ActiveCount(), 2);
}

// A (0.5 s) joined by B (0.25 s), a 0.25 s pause, a callback, then C
// (0.5 s), with D inserted at 0.1 s: 1.25 s in all.
TEST_F(TweenRunnerTest, SequenceLaysOutAppendJoinIntervalCallbackInsert) {
  Probe a, b, c, d;
  int callbackFrame = -1;
  int sequenceDone = -1;
  // A and B start at 0 and the pause ends at 0.75 s, frame 45, where the callback fires and C
  // begins; C ends at 1.25 s, frame 75. D runs from 0.1 to 0.3 s, ending on frame 18, and adds no
  // length.
  SequenceHandle seq = runner_.Sequence();
  seq.Append(Track(a, 0.0f, 1.0f, 0.5f))
      .Join(Track(b, 0.0f, 1.0f, 0.25f))
      .AppendInterval(0.25f)
      .AppendCallback([&] { callbackFrame = frame_; })
      .Append(Track(c, 0.0f, 1.0f, 0.5f))
      .Insert(0.1f, Track(d, 0.0f, 1.0f, 0.2f))
      .OnComplete([&] { sequenceDone = frame_; });
  EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
  Steps(100);
  EXPECT_EQ(a.completeFrame, 30);
  EXPECT_EQ(b.completeFrame, 15);
  EXPECT_EQ(d.completeFrame, 18);
  EXPECT_EQ(callbackFrame, 45);
  EXPECT_EQ(c.completeFrame, 75);
  EXPECT_EQ(sequenceDone, 75);
  EXPECT_EQ(c.value, 1.0f);
  // One write for each frame from 46 to 75: frame 45, where the callback fires, adds none for C.
  EXPECT_EQ(c.writes, 30);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenRunnerTest, SequenceOfCallbacksOnlyFiresThemInOrder) {
  std::string calls;
  bool done = false;
  runner_.Sequence()
      .AppendCallback([&] { calls += 'a'; })
      .AppendCallback([&] { calls += 'b'; })
      .OnComplete([&] { done = true; });
  Step();
  EXPECT_EQ(calls, "ab");
  EXPECT_TRUE(done);
}

TEST_F(TweenRunnerTest, KillingASequenceKillsItsTweens) {
  Probe a, b;
  TweenHandle first = Track(a, 0.0f, 1.0f, 0.5f);
  TweenHandle second = Track(b, 0.0f, 1.0f, 0.5f);
  // The sequence itself also has &a as its target, so Kill(&a) ends it, and with it second, whose
  // own target is &b.
  SequenceHandle seq = runner_.Sequence(&a).Append(first).Append(second);
  Steps(10);
  runner_.Kill(&a);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  Steps(60);
  EXPECT_EQ(a.writes, 10);
  EXPECT_EQ(b.writes, 0);
}

TEST_F(TweenRunnerTest, KillByTargetReachesIntoOtherSequences) {
  Probe door, lamp;
  bool done = false;
  runner_.Sequence()
      .Append(Track(door, 0.0f, 1.0f, 0.5f))
      .Join(Track(lamp, 0.0f, 1.0f, 0.5f))
      .OnComplete([&] { done = true; });
  Steps(10);
  // Just door's tween is completed, with its eleventh write. The sequence plays on, so lamp
  // reaches its end and OnComplete still runs.
  runner_.Kill(&door, true);
  EXPECT_EQ(door.value, 1.0f);
  EXPECT_EQ(door.completions, 1);
  Steps(30);
  EXPECT_EQ(door.writes, 11);
  EXPECT_EQ(lamp.value, 1.0f);
  EXPECT_TRUE(done);
}

TEST_F(TweenRunnerTest, SequenceCallbackMayKillItsOwnSequence) {
  Probe a, b;
  SequenceHandle seq = runner_.Sequence();
  seq.Append(Track(a, 0.0f, 1.0f, 0.25f))
      .AppendCallback([&] { seq.Kill(); })
      .Append(Track(b, 0.0f, 1.0f, 0.25f));
  Steps(60);
  EXPECT_EQ(a.completions, 1);
  EXPECT_EQ(b.writes, 0);
}

// Restarting puts B back to its start before A plays again, so B's start
// value does not overwrite A's.
TEST_F(TweenRunnerTest, SequenceLoopsRestartFromTheFirstTween) {
  float x = 0.0f;
  int calls = 0;
  bool done = false;
  auto setX = [&](float v) { x = v; };
  runner_.Sequence()
      .Append(runner_.To(&x, 0.0f, 1.0f, 0.5f, setX).SetEase(Ease::Linear))
      .Append(runner_.To(&x, 1.0f, 2.0f, 0.5f, setX).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2)
      .OnComplete([&] { done = true; });
  // One pass takes 60 frames. Frame 60 shows the end of the first pass, frame 61 is one frame into
  // the second, frame 105 is 15 frames into its second tween, and frame 120 ends it.
  Steps(60);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(calls, 1);
  Step();
  EXPECT_NEAR(x, 1.0f / 30.0f, 1e-4f);
  Steps(44);
  EXPECT_NEAR(x, 1.5f, 1e-4f);
  Steps(15);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(done);
}

TEST_F(TweenRunnerTest, SequenceRestartPutsLaterTweensBackToTheirStart) {
  float x = 0.0f;
  float y = 0.0f;
  runner_.Sequence()
      .Append(runner_.To(&x, 0.0f, 1.0f, 0.5f, [&](float v) { x = v; }))
      .Append(runner_.To(&y, 0.0f, 1.0f, 0.5f, [&](float v) { y = v; }))
      .SetLoops(2);
  Steps(60);
  EXPECT_EQ(y, 1.0f);
  Step();
  // y's tween is not due again for 0.5 s, yet y is back at 0 on the first frame of the second
  // pass.
  EXPECT_EQ(y, 0.0f);
  EXPECT_GT(x, 0.0f);
}

TEST_F(TweenRunnerTest, SequenceYoyoPlaysBackwards) {
  float x = 0.0f;
  auto setX = [&](float v) { x = v; };
  runner_.Sequence()
      .Append(runner_.To(&x, 0.0f, 1.0f, 0.5f, setX).SetEase(Ease::Linear))
      .Append(runner_.To(&x, 1.0f, 2.0f, 0.5f, setX).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // The pass forward ends at 2 on frame 60. Frame 75 is 15 frames back, at 1.5; frame 105 is 45
  // back, at 0.5; frame 120 returns to 0.
  Steps(75);
  EXPECT_NEAR(x, 1.5f, 1e-4f);
  Steps(30);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  Steps(15);
  EXPECT_EQ(x, 0.0f);
}

TEST_F(TweenRunnerTest, SequenceRefusesTweensAlreadyPlayingOrPlaced) {
  Probe running, placed;
  TweenHandle playing = Track(running, 0.0f, 1.0f, 0.5f);
  Step();
  TweenHandle once = Track(placed, 0.0f, 1.0f, 0.5f);
  // playing has already been updated and is refused; once is accepted the first time and refused
  // the second, so the length is 0.5 s and not 1 or 1.5.
  SequenceHandle seq = runner_.Sequence().Append(playing).Append(once).Append(once);
  EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
  Steps(30);
  EXPECT_EQ(running.completeFrame, 30);  // still on its own clock
  EXPECT_EQ(placed.completeFrame, 31);
}

TEST_F(TweenRunnerTest, SequenceLayoutIsFixedOnceItPlays) {
  Probe a, late;
  SequenceHandle seq = runner_.Sequence().Append(Track(a, 0.0f, 1.0f, 0.5f));
  Step();
  // The first update fixes the layout, so neither the tween nor the pause adds length and the
  // sequence ends on frame 30.
  seq.Append(Track(late, 0.0f, 1.0f, 0.5f)).AppendInterval(1.0f);
  EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
  Steps(29);
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace zv
