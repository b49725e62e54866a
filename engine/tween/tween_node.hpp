#pragma once

#include <functional>

#include "engine/tween/ease.hpp"

namespace zv {

enum class LoopType {
  Restart,  // every loop plays from the start again
  Yoyo,     // every other loop plays backwards; a loop is one way
};

// The ease a tween gets unless told otherwise, as in the well-known engines.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace tween_detail {

// Positions this close to a boundary count as on it. Per-frame float deltas
// summed in double drift far less than this, and a frame is ~1600 times
// longer, so a tween of 1 s on 1/60 s frames ends on frame 60, not 61.
inline constexpr double kTimeEpsilon = 1e-5;

// Timing shared by tweens and sequences: delay, loops, callbacks and the
// walk from one time to another. Time is absolute (since the node was first
// driven, delay included), so a sequence can drive its children to any
// point, backwards too when it yoyos or restarts.
class Node {
 public:
  explicit Node(const void* target) : target_(target) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const void* target() const { return target_; }
  bool alive() const { return !killed_; }
  bool nested() const { return nested_; }
  bool started() const { return started_; }
  bool completed() const { return completed_; }
  bool unscaled() const { return unscaled_; }
  bool autoKill() const { return autoKill_; }
  double time() const { return time_; }
  // Delay plus every loop; infinite for endless loops.
  double TotalDuration() const { return delay_ + ActiveLength(); }

  void SetDelay(float seconds);
  void SetLoops(int count, LoopType type);
  void SetUnscaled(bool unscaled);
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  void SetOnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
  void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
  void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

  // A sequence now drives this node; the runner stops driving it.
  void MarkNested() { nested_ = true; }
  // Endless loops cannot sit on a finite timeline.
  void MakeFinite();

  void Advance(double seconds) { GotoTime(time_ + seconds); }
  void GotoTime(double time);
  // Jumps to the end: the end value, the remaining callbacks, OnComplete.
  // Endless loops end with the loop now playing.
  void Finish();
  void Kill();
  // Sequences kill their children of that target; a tween has none.
  virtual void KillTargetInside(const void* /*target*/, bool /*complete*/) {}

 protected:
  virtual double LoopDuration() const = 0;
  virtual void Begin() {}
  // Moves one loop's local position from `from` to `to` (either way);
  // `fromLoopStart` marks a fresh forward pass that begins at 0.
  virtual void Render(double from, double to, bool fromLoopStart) = 0;
  virtual void OnKilled() {}

  // Runs a callback that may replace itself through a handle while running.
  static void Fire(std::function<void()>& slot);

 private:
  bool RefuseTimingChange() const;
  double ActiveLength() const;
  double SnapToLoopEdge(double active) const;
  void Walk(double from, double to, bool first);
  void WalkForward(double from, double to, bool first, double loop);
  void WalkBackward(double from, double to, double loop);
  void RenderInLoop(double index, double from, double to, bool fromLoopStart, double loop);

  const void* target_;
  double delay_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool autoKill_ = true;
  std::function<void()> onStart_;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;

  double time_ = 0.0;
  double active_ = 0.0;  // time past the delay, clamped to the loops' length
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
};

// One eased progress from 0 to 1 over a duration; `apply` turns it into a
// value, `begin` runs once when the delay is over (to read a start value).
class TweenNode final : public Node {
 public:
  TweenNode(const void* target, float duration, std::function<void(float)> apply,
            std::function<void()> begin);

  void SetEase(Ease ease) { ease_ = ease; }

 protected:
  double LoopDuration() const override { return duration_; }
  void Begin() override;
  void Render(double from, double to, bool fromLoopStart) override;

 private:
  double duration_;
  Ease ease_ = kDefaultEase;
  std::function<void(float)> apply_;
  std::function<void()> begin_;
};

}  // namespace tween_detail
}  // namespace zv
