#include "engine/tween/tween_node.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zv::tween_detail {
namespace {

double NonNegative(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  spdlog::warn("tween {} {} is not a non-negative number; using 0", what, seconds);
  return 0.0;
}

}  // namespace

void Node::SetDelay(float seconds) {
  if (!RefuseTimingChange()) delay_ = NonNegative(seconds, "delay");
}

void Node::SetLoops(int count, LoopType type) {
  if (RefuseTimingChange()) return;
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loopType_ = type;
}

void Node::SetUnscaled(bool unscaled) {
  if (!RefuseTimingChange()) unscaled_ = unscaled;
}

bool Node::RefuseTimingChange() const {
  if (!started_ && !nested_) return false;
  spdlog::warn("tween timing change ignored: it is fixed once the tween runs or joins a sequence");
  return true;
}

void Node::MakeFinite() {
  if (loops_ >= 0) return;
  spdlog::warn("endless tween loops inside a sequence play once");
  loops_ = 1;
}

double Node::ActiveLength() const {
  const double loop = LoopDuration();
  if (loop <= 0.0) return 0.0;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(loops_) * loop;
}

void Node::Fire(std::function<void()>& slot) {
  if (!slot) return;
  std::function<void()> running = std::exchange(slot, nullptr);
  running();
  if (!slot) slot = std::move(running);
}

void Node::GotoTime(double time) {
  if (killed_) return;
  time_ = std::max(time, 0.0);
  double active = time_ - delay_;
  if (!started_ && active < -kTimeEpsilon) return;
  const double length = ActiveLength();
  active = std::clamp(SnapToLoopEdge(active), 0.0, length);

  const bool first = !started_;
  if (first) {
    started_ = true;
    Begin();
    if (!killed_) Fire(onStart_);
    if (killed_) return;
  } else if (active == active_) {
    return;
  }
  const double previous = std::exchange(active_, active);
  Walk(previous, active, first);
  if (killed_) return;
  Fire(onUpdate_);
  if (killed_) return;

  if (active < length) {
    completed_ = false;
  } else if (!completed_) {
    completed_ = true;
    Fire(onComplete_);
  }
}

// A frame that ends a hair past a loop's end shows that end, not the first
// sliver of the next loop; the next frame goes on from there.
double Node::SnapToLoopEdge(double active) const {
  const double loop = LoopDuration();
  if (loop <= 0.0) return active;
  const double edge = std::round(active / loop) * loop;
  return std::abs(active - edge) <= kTimeEpsilon ? edge : active;
}

void Node::Walk(double from, double to, bool first) {
  const double loop = LoopDuration();
  if (loop <= 0.0) {
    Render(0.0, 0.0, true);
  } else if (to >= from) {
    WalkForward(from, to, first, loop);
  } else {
    WalkBackward(from, to, loop);
  }
}

// A time on a loop boundary ends the loop before it when it is where the
// walk stops (so a restart tween shows its end value) and begins the next
// loop when the walk sets out from it. Whole loops between the first and the
// last are skipped: only a frame longer than a loop has any.
void Node::WalkForward(double from, double to, bool first, double loop) {
  const double firstLoop = std::floor(from / loop);
  const double lastLoop = to > 0.0 ? std::ceil(to / loop) - 1.0 : 0.0;
  const bool fromLoopStart = first || from == firstLoop * loop;
  if (lastLoop <= firstLoop) {
    RenderInLoop(firstLoop, from, to, fromLoopStart, loop);
    return;
  }
  RenderInLoop(firstLoop, from, (firstLoop + 1.0) * loop, fromLoopStart, loop);
  if (!killed_) RenderInLoop(lastLoop, lastLoop * loop, to, true, loop);
}

void Node::WalkBackward(double from, double to, double loop) {
  const double firstLoop = from > 0.0 ? std::ceil(from / loop) - 1.0 : 0.0;
  const double lastLoop = std::floor(to / loop);
  if (lastLoop >= firstLoop) {
    RenderInLoop(firstLoop, from, to, false, loop);
    return;
  }
  RenderInLoop(firstLoop, from, firstLoop * loop, false, loop);
  if (!killed_) RenderInLoop(lastLoop, (lastLoop + 1.0) * loop, to, false, loop);
}

void Node::RenderInLoop(double index, double from, double to, bool fromLoopStart, double loop) {
  // Loop ends are snapped so the last value is exactly the end value.
  const double start = index * loop;
  const double end = (index + 1.0) * loop;
  auto local = [&](double t) { return t >= end ? loop : t <= start ? 0.0 : t - start; };
  const bool reversed = loopType_ == LoopType::Yoyo && std::fmod(index, 2.0) == 1.0;
  if (reversed) {
    Render(loop - local(from), loop - local(to), false);
  } else {
    Render(local(from), local(to), fromLoopStart);
  }
}

void Node::Finish() {
  if (killed_) return;
  if (loops_ < 0) {
    const double loop = LoopDuration();
    const double playing = loop > 0.0 && started_ ? std::floor(active_ / loop) : 0.0;
    loops_ = static_cast<int>(std::min(playing + 1.0, double{std::numeric_limits<int>::max()}));
  }
  GotoTime(delay_ + ActiveLength());
}

void Node::Kill() {
  if (killed_) return;
  killed_ = true;
  OnKilled();
}

TweenNode::TweenNode(const void* target, float duration, std::function<void(float)> apply,
                     std::function<void()> begin)
    : Node(target),
      duration_(std::isfinite(duration) && duration >= 0.0f ? duration : 0.0),
      apply_(std::move(apply)),
      begin_(std::move(begin)) {
  if (duration_ != duration) spdlog::warn("tween duration {} is not usable; using 0", duration);
}

void TweenNode::Begin() {
  if (begin_) begin_();
}

void TweenNode::Render(double /*from*/, double to, bool /*fromLoopStart*/) {
  const float progress = duration_ > 0.0 ? static_cast<float>(to / duration_) : 1.0f;
  if (apply_) apply_(Evaluate(ease_, progress));
}

}  // namespace zv::tween_detail
