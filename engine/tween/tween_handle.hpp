#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.hpp"
#include "engine/tween/tween_node.hpp"

namespace zv {

class TweenRunner;

// What callers hold on to a tween or sequence. It does not keep the tween
// alive: once the tween is killed or done every call is a harmless no-op, so
// a callback may capture its own handle without a cycle.
template <class Self>
class BasicTweenHandle {
 public:
  Self& SetDelay(float seconds);
  Self& SetLoops(int count, LoopType type = LoopType::Restart);  // -1 loops forever
  Self& SetUnscaled(bool unscaled = true);                       // real time, ignores time scale
  Self& SetAutoKill(bool autoKill);  // off: stays alive, complete, until killed
  Self& OnStart(std::function<void()> fn);
  Self& OnUpdate(std::function<void()> fn);
  Self& OnComplete(std::function<void()> fn);

  void Kill();
  // Jumps to the end value and runs what is left of the callbacks. A tween
  // inside a sequence is completed through its sequence.
  void Complete();
  bool IsActive() const;

 protected:
  BasicTweenHandle() = default;
  explicit BasicTweenHandle(std::weak_ptr<tween_detail::Node> node) : node_(std::move(node)) {}

  std::shared_ptr<tween_detail::Node> Lock() const { return node_.lock(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }

  std::weak_ptr<tween_detail::Node> node_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
 public:
  TweenHandle() = default;

  TweenHandle& SetEase(Ease ease);

 private:
  friend class TweenRunner;
  friend class SequenceHandle;
  explicit TweenHandle(std::weak_ptr<tween_detail::Node> node)
      : BasicTweenHandle(std::move(node)) {}
};

// Layout calls work until the sequence first plays; a tween joins it only
// before the tween has started (create it and add it in the same frame).
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
 public:
  SequenceHandle() = default;

  SequenceHandle& Append(const TweenHandle& tween);
  // Starts together with the tween appended last.
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> fn);

  // One loop, without the sequence's own delay; 0 once it is gone.
  float Duration() const;

 private:
  friend class TweenRunner;
  explicit SequenceHandle(std::weak_ptr<tween_detail::Node> node)
      : BasicTweenHandle(std::move(node)) {}

  template <class Fn>
  SequenceHandle& Edit(Fn&& fn);
};

extern template class BasicTweenHandle<TweenHandle>;
extern template class BasicTweenHandle<SequenceHandle>;

}  // namespace zv
