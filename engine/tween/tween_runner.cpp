/*
 * Owns the scheduled tweens and sequences and drives them once per Update. New nodes wait in
 * added_ and move to running_ when the next Update begins, so callbacks can create tweens while
 * running_ is being walked. Killing only marks a node; the outermost BusyScope removes dead and
 * nested nodes from both lists when it closes.
 */
#include "engine/tween/tween_runner.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/tween/sequence_node.hpp"
#include "engine/tween/tween_node.hpp"

namespace zv {
namespace {

double UsableDelta(float seconds) {
  // NaN, infinite and negative deltas all become 0, so time never runs backwards from here; a
  // plain 0 is not logged.
  if (std::isfinite(seconds) && seconds > 0.0f) return seconds;
  if (seconds != 0.0f) spdlog::debug("tween delta {} counted as 0", seconds);
  return 0.0;
}

}  // namespace

// Lists are only compacted when no loop over them is running, so callbacks
// may kill anything at any depth without moving what a loop walks.
class TweenRunner::BusyScope {
 public:
  explicit BusyScope(TweenRunner& runner) : runner_(runner) { ++runner_.busy_; }
  ~BusyScope() {
    // Scopes nest when a callback calls Kill during Update, and only the last one to close may
    // compact.
    if (--runner_.busy_ == 0) runner_.DropFinished();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  TweenRunner& runner_;
};

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

TweenHandle TweenRunner::To(const void* target, float from, float to, float duration,
                            std::function<void(float)> setter) {
  // The start value is fixed at this call, unlike the getter overload below.
  return Animate(target, duration, [from, to, setter = std::move(setter)](float eased) {
    if (setter) setter(EasedLerp(from, to, eased));
  });
}

TweenHandle TweenRunner::To(const void* target, std::function<float()> getFrom, float to,
                            float duration, std::function<void(float)> setter) {
  return ToValue<float>(target, std::move(getFrom), to, duration,
                        [setter = std::move(setter)](const float& value) {
                          if (setter) setter(value);
                        });
}

TweenHandle TweenRunner::Animate(const void* target, float duration,
                                 std::function<void(float)> apply, std::function<void()> begin) {
  return TweenHandle(Schedule(std::make_shared<tween_detail::TweenNode>(
      target, duration, std::move(apply), std::move(begin))));
}

SequenceHandle TweenRunner::Sequence(const void* target) {
  return SequenceHandle(Schedule(std::make_shared<tween_detail::SequenceNode>(target)));
}

template <class Node>
std::shared_ptr<Node> TweenRunner::Schedule(std::shared_ptr<Node> node) {
  // The list holds the owning reference, while the handles made from the returned pointer keep
  // only a weak one.
  added_.push_back(node);
  return node;
}

void TweenRunner::Update(float scaledDelta, float unscaledDelta) {
  // A nested update would append to running_ and invalidate the iterators of the loop below.
  if (busy_ > 0) {
    spdlog::warn("tween update from inside a tween callback ignored");
    return;
  }
  const BusyScope busy(*this);
  const double scaled = UsableDelta(scaledDelta);
  const double unscaled = UsableDelta(unscaledDelta);
  running_.insert(running_.end(), std::make_move_iterator(added_.begin()),
                  std::make_move_iterator(added_.end()));
  added_.clear();

  for (const auto& node : running_) {
    // Nested nodes get their time from their sequence; advancing them here as well would move them
    // twice.
    if (!node->alive() || node->nested()) continue;
    // A delta of 0 still starts a tween that has no delay, because GotoTime begins it at time 0.
    node->Advance(node->unscaled() ? unscaled : scaled);
    if (node->alive() && node->completed() && node->autoKill()) node->Kill();
  }
}

void TweenRunner::Kill(const void* target, bool complete) {
  // Null marks a node without a target, so it must not match all of those.
  if (target == nullptr) return;
  const BusyScope busy(*this);
  // By index and by copy: completing runs callbacks, which may add tweens
  // (those live on) and so move added_'s storage.
  for (auto* list : {&running_, &added_}) {
    // The size is read once per list, so nodes added during that list's pass are not visited.
    for (std::size_t i = 0, n = list->size(); i < n; ++i) {
      const std::shared_ptr<tween_detail::Node> node = (*list)[i];
      if (!node->alive() || node->nested()) continue;
      if (node->target() != target) {
        // A sequence with another target plays on and loses only its matching children.
        node->KillTargetInside(target, complete);
        continue;
      }
      // Finish must come first, as it does nothing on a killed node.
      if (complete) node->Finish();
      node->Kill();
    }
  }
}

void TweenRunner::KillAll() {
  const BusyScope busy(*this);
  for (auto* list : {&running_, &added_}) {
    // Kill runs no user callbacks, so the lists cannot grow during this loop.
    for (const auto& node : *list) node->Kill();
  }
}

int TweenRunner::ActiveCount() const {
  // A sequence holding three tweens counts as 1.
  auto live = [](const auto& node) { return node->alive() && !node->nested(); };
  return static_cast<int>(std::count_if(running_.begin(), running_.end(), live) +
                          std::count_if(added_.begin(), added_.end(), live));
}

void TweenRunner::DropFinished() {
  // A nested node can be dropped because its sequence holds its own shared_ptr to it.
  auto gone = [](const auto& node) { return !node->alive() || node->nested(); };
  std::erase_if(running_, gone);
  std::erase_if(added_, gone);
}

}  // namespace zv
