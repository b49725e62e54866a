/*
 * Forwards handle calls to the node behind them. Each call locks the weak pointer first and does
 * nothing when the node is gone; setters return the handle either way, so chains keep working.
 * Whether a change is still allowed is decided by the node, which refuses timing or layout changes
 * that come too late.
 */
#include "engine/tween/tween_handle.hpp"

#include <spdlog/spdlog.h>

#include "engine/tween/sequence_node.hpp"

namespace zv {

template <class Self>
Self& BasicTweenHandle<Self>::SetDelay(float seconds) {
  if (auto node = Lock()) node->SetDelay(seconds);
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::SetLoops(int count, LoopType type) {
  if (auto node = Lock()) node->SetLoops(count, type);
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::SetUnscaled(bool unscaled) {
  if (auto node = Lock()) node->SetUnscaled(unscaled);
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::SetAutoKill(bool autoKill) {
  if (auto node = Lock()) node->SetAutoKill(autoKill);
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::OnStart(std::function<void()> fn) {
  if (auto node = Lock()) node->SetOnStart(std::move(fn));
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::OnUpdate(std::function<void()> fn) {
  if (auto node = Lock()) node->SetOnUpdate(std::move(fn));
  return self();
}

template <class Self>
Self& BasicTweenHandle<Self>::OnComplete(std::function<void()> fn) {
  if (auto node = Lock()) node->SetOnComplete(std::move(fn));
  return self();
}

template <class Self>
void BasicTweenHandle<Self>::Kill() {
  if (auto node = Lock()) node->Kill();
}

template <class Self>
void BasicTweenHandle<Self>::Complete() {
  // This shared_ptr keeps the node alive while Finish runs callbacks, which may kill it and make
  // the runner drop it.
  const auto node = Lock();
  if (!node || !node->alive()) return;
  if (node->nested()) {
    spdlog::debug("Complete on a tween inside a sequence ignored; complete the sequence");
    return;
  }
  node->Finish();
  // Finish leaves the node alive, so auto-kill is applied here as Update does after a completing
  // frame.
  if (node->autoKill()) node->Kill();
}

template <class Self>
bool BasicTweenHandle<Self>::IsActive() const {
  const auto node = Lock();
  // A killed node can still be locked until the runner compacts its lists, so alive() is checked
  // too.
  return node && node->alive();
}

// The member bodies live in this file and the header declares these instantiations extern, so
// another handle type needs its own line here.
template class BasicTweenHandle<TweenHandle>;
template class BasicTweenHandle<SequenceHandle>;

TweenHandle& TweenHandle::SetEase(Ease ease) {
  // The cast is unchecked: a TweenHandle must only ever wrap a TweenNode, as Animate ensures.
  if (auto node = Lock()) static_cast<tween_detail::TweenNode&>(*node).SetEase(ease);
  return *this;
}

template <class Fn>
SequenceHandle& SequenceHandle::Edit(Fn&& fn) {
  if (auto node = Lock()) fn(static_cast<tween_detail::SequenceNode&>(*node));
  return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  // An expired handle locks to null, which the sequence's Adopt refuses with a warning.
  return Edit([&](tween_detail::SequenceNode& seq) { seq.Append(tween.Lock()); });
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  return Edit([&](tween_detail::SequenceNode& seq) { seq.Join(tween.Lock()); });
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
  return Edit([&](tween_detail::SequenceNode& seq) { seq.Insert(atSeconds, tween.Lock()); });
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  return Edit([&](tween_detail::SequenceNode& seq) { seq.AppendInterval(seconds); });
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
  return Edit([&](tween_detail::SequenceNode& seq) { seq.AppendCallback(std::move(fn)); });
}

float SequenceHandle::Duration() const {
  const auto node = Lock();
  // Appending 1 s, joining 2 s and then adding a 0.5 s interval gives 2.5: the join stretches the
  // length to 2 first.
  return node ? static_cast<float>(static_cast<tween_detail::SequenceNode&>(*node).Length()) : 0.0f;
}

}  // namespace zv
