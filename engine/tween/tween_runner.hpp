#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/tween_handle.hpp"

namespace zv {

// Owns every tween and sequence of one clock and plays them once a frame.
// Tweens made at any time, callbacks included, start playing on the next
// Update. A tween killed mid-frame is never called again. Targets are only
// compared, never dereferenced; a null target belongs to no one, so such
// tweens are reached only through their handles and KillAll.
class TweenRunner {
 public:
  TweenRunner();
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Calls setter with the eased value on every update and with exactly `to`
  // on the last.
  TweenHandle To(const void* target, float from, float to, float duration,
                 std::function<void(float)> setter);
  // Reads the start value when the tween starts, after its delay.
  TweenHandle To(const void* target, std::function<float()> getFrom, float to, float duration,
                 std::function<void(float)> setter);

  // Any value with V + V, V - V and V * float (vectors, colours), read at
  // start like the float overload above.
  template <class V>
  TweenHandle ToValue(const void* target, std::type_identity_t<std::function<V()>> getFrom, V to,
                      float duration, std::type_identity_t<std::function<void(const V&)>> setter);

  // The primitive the others are made of: `apply` gets the eased progress
  // (exactly 1 on the last update, beyond [0, 1] for Back and Elastic);
  // `begin` runs once when the tween starts.
  TweenHandle Animate(const void* target, float duration, std::function<void(float)> apply,
                      std::function<void()> begin = {});

  SequenceHandle Sequence(const void* target = nullptr);

  // Negative or non-finite deltas count as 0: time here never runs backwards.
  void Update(float scaledDelta, float unscaledDelta);

  // Kills every tween and sequence of the target, and its tweens inside
  // other sequences; `complete` first jumps each to its end.
  void Kill(const void* target, bool complete = false);
  void KillAll();
  // Live tweens and sequences, not counting the tweens inside sequences.
  int ActiveCount() const;

 private:
  template <class V>
  static V EasedLerp(const V& from, const V& to, float eased) {
    // Pinned at 1 so the last update lands on `to` bit for bit.
    return eased == 1.0f ? to : from + (to - from) * eased;
  }

  class BusyScope;

  template <class Node>
  std::shared_ptr<Node> Schedule(std::shared_ptr<Node> node);
  void DropFinished();

  std::vector<std::shared_ptr<tween_detail::Node>> running_;
  std::vector<std::shared_ptr<tween_detail::Node>> added_;  // since the last Update
  int busy_ = 0;                                            // loops over the lists now running
};

template <class V>
TweenHandle TweenRunner::ToValue(const void* target,
                                 std::type_identity_t<std::function<V()>> getFrom, V to,
                                 float duration,
                                 std::type_identity_t<std::function<void(const V&)>> setter) {
  auto from = std::make_shared<V>();
  return Animate(
      target, duration,
      [from, to = std::move(to), setter = std::move(setter)](float eased) {
        setter(EasedLerp(*from, to, eased));
      },
      [from, getFrom = std::move(getFrom)] {
        if (getFrom) *from = getFrom();
      });
}

}  // namespace zv
