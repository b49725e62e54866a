#include "engine/tween/sequence_node.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv::tween_detail {

void SequenceNode::Append(const std::shared_ptr<Node>& child) {
  if (!Adopt(child)) return;
  lastAppendStart_ = length_;
  Place({length_, child, {}}, length_ + child->TotalDuration());
}

void SequenceNode::Join(const std::shared_ptr<Node>& child) {
  if (!Adopt(child)) return;
  Place({lastAppendStart_, child, {}}, lastAppendStart_ + child->TotalDuration());
}

void SequenceNode::Insert(double at, const std::shared_ptr<Node>& child) {
  if (!(std::isfinite(at) && at >= 0.0)) {
    spdlog::warn("sequence insert time {} is not a non-negative number; using 0", at);
    at = 0.0;
  }
  if (!Adopt(child)) return;
  Place({at, child, {}}, at + child->TotalDuration());
}

void SequenceNode::AppendInterval(double seconds) {
  if (RefuseLayoutChange()) return;
  if (!(std::isfinite(seconds) && seconds >= 0.0)) {
    spdlog::warn("sequence interval {} is not a non-negative number; ignored", seconds);
    return;
  }
  length_ += seconds;
}

void SequenceNode::AppendCallback(std::function<void()> callback) {
  if (RefuseLayoutChange() || !callback) return;
  Place({length_, nullptr, std::move(callback)}, length_);
}

bool SequenceNode::RefuseLayoutChange() const {
  if (!started() && alive()) return false;
  spdlog::warn("sequence change ignored: the sequence has started or was killed");
  return true;
}

bool SequenceNode::Adopt(const std::shared_ptr<Node>& child) {
  if (RefuseLayoutChange()) return false;
  if (!child || !child->alive() || child->started() || child->nested()) {
    spdlog::warn("sequence refused a tween that is gone, already running or in a sequence");
    return false;
  }
  child->MakeFinite();
  child->MarkNested();
  return true;
}

void SequenceNode::Place(Item item, double end) {
  const auto after = std::upper_bound(items_.begin(), items_.end(), item.start,
                                      [](double start, const Item& i) { return start < i.start; });
  items_.insert(after, std::move(item));
  length_ = std::max(length_, end);
}

void SequenceNode::Render(double from, double to, bool fromLoopStart) {
  if (to >= from) {
    PlayForward(from, to, fromLoopStart);
  } else {
    PlayBackward(to);
  }
}

// Items are visited by start time, so where tweens overlap on one value the
// later one writes last, as if each had played on its own. Every comparison
// allows kTimeEpsilon, shifting each pass's window (from, to] by the same
// amount so consecutive passes still tile the timeline.
void SequenceNode::PlayForward(double from, double to, bool fromLoopStart) {
  if (fromLoopStart && from == 0.0) Rewind();
  for (const Item& item : items_) {
    const double local = to - item.start;
    if (!alive() || local < -kTimeEpsilon) return;
    if (item.callback) {
      // Callbacks fire on forward passes only, once per pass.
      if (item.start > from + kTimeEpsilon || fromLoopStart) item.callback();
      continue;
    }
    Node& child = *item.child;
    const double total = child.TotalDuration();
    // A tween only just reached starts next frame, as a lone tween does.
    if (local <= kTimeEpsilon && total > 0.0 && !child.started()) continue;
    const double target = std::clamp(local, 0.0, total);
    if (!child.started() || child.time() != target) child.GotoTime(target);
  }
}

// Backwards the earliest tweens write last, leaving each value as it was at
// the time reached.
void SequenceNode::PlayBackward(double to) {
  for (auto it = items_.rbegin(); it != items_.rend() && alive(); ++it) {
    if (!it->child || !it->child->started()) continue;
    Node& child = *it->child;
    const double local = std::clamp(to - it->start, 0.0, child.TotalDuration());
    if (child.time() != local) child.GotoTime(local);
  }
}

// A restart loop puts every tween that has played back to its start before
// playing forward again.
void SequenceNode::Rewind() {
  for (auto it = items_.rbegin(); it != items_.rend() && alive(); ++it) {
    if (it->child && it->child->started() && it->child->time() != 0.0) it->child->GotoTime(0.0);
  }
}

void SequenceNode::KillTargetInside(const void* target, bool complete) {
  // By index and by copy: a completion callback may still add to a sequence
  // that has not started.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::shared_ptr<Node> child = items_[i].child;
    if (!child || child->target() != target) continue;
    if (complete) child->Finish();
    child->Kill();
  }
}

void SequenceNode::OnKilled() {
  for (const Item& item : items_) {
    if (item.child) item.child->Kill();
  }
}

}  // namespace zv::tween_detail
