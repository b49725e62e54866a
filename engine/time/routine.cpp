/*
 * Runs chains of nested coroutines. A co_await reaches an await_transform overload, which records
 * in the promise what the routine waits for; the scheduler's phase calls test that record with Due
 * and resume the innermost routine of a chain through Step. The clock has to be advanced before
 * the phases run, since waits are measured against it. Stopping or finishing only marks an entry,
 * and Compact destroys the frames once no routine is being stepped.
 */
#include "engine/time/routine.hpp"

#include <algorithm>

#include "engine/time/clock.hpp"

namespace zv {

namespace {
// In seconds. A wait of 0.1f is really about 0.1000000015, so a clock that sums to 0.1 would
// otherwise miss it by a frame.
constexpr double kEpsilon = 1e-7;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace {
void MarkSuspended(Routine::promise_type& p, Routine::Wake wake) {
  p.wake = wake;
  p.frame = p.clock ? p.clock->frameCount() : 0;
  p.fixedAt = p.clock ? p.clock->fixedTime() : 0;
}
}  // namespace

Routine::promise_type::Waiter Routine::promise_type::await_transform(WaitForSeconds w) {
  MarkSuspended(*this, Wake::Seconds);
  until = (clock ? clock->time() : 0) + w.seconds;
  return {};
}
Routine::promise_type::Waiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  MarkSuspended(*this, Wake::Realtime);
  until = (clock ? clock->runningWallTime() : 0) + w.seconds;
  return {};
}
Routine::promise_type::Waiter Routine::promise_type::await_transform(NextFrame) {
  MarkSuspended(*this, Wake::Frame);
  return {};
}
Routine::promise_type::Waiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  MarkSuspended(*this, Wake::EndOfFrame);
  return {};
}
Routine::promise_type::Waiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
  MarkSuspended(*this, Wake::Fixed);
  return {};
}
Routine::promise_type::Waiter Routine::promise_type::await_transform(Routine c) {
  MarkSuspended(*this, Wake::Child);
  // The chain takes over the child's frame here; left in `c`, it would be destroyed with that
  // parameter while still awaited.
  child = c.release();
  if (child) {
    child.promise().parent = Handle::from_promise(*this);
  } else {
    // An empty Routine has nothing to run, so the await becomes a one-frame wait.
    wake = Wake::Frame;
  }
  return {};
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) DestroyChain(e->top);
}

RoutineId RoutineScheduler::Start(const void* owner, Routine routine, bool keepWhenInactive) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  const RoutineId id = next_++;
  // Entries live on the heap, so `e` stays valid if the first step starts more routines and the
  // vector grows.
  entries_.push_back(std::make_unique<Entry>(Entry{id, owner, h, keepWhenInactive}));
  Entry* e = entries_.back().get();
  // Holding running_ above zero stops a nested Stop or Start from destroying this frame while it
  // executes.
  ++running_;
  const bool alive = Step(*e);
  --running_;
  if (!alive) e->cancelled = true;
  Compact();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->cancelled = true;
  Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->cancelled = true;
  Compact();
}

void RoutineScheduler::StopOnDeactivate(const void* owner) {
  for (auto& e : entries_)
    if (e->owner == owner && !e->keepWhenInactive) e->cancelled = true;
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->cancelled; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->cancelled; }));
}

void RoutineScheduler::ResumeAfterUpdate() {
  Resume(Routine::Wake::Frame);
}
void RoutineScheduler::ResumeAfterFixedStep() {
  Resume(Routine::Wake::Fixed);
}
void RoutineScheduler::ResumeAtEndOfFrame() {
  Resume(Routine::Wake::EndOfFrame);
}

void RoutineScheduler::Resume(Routine::Wake phase) {
  ++running_;
  // Routines started during this pass have already run their first step.
  const std::size_t n = entries_.size();
  // Compact removes nothing while running_ is raised, so indices below n stay valid even if a
  // routine stops others.
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.cancelled) continue;
    Routine::promise_type& p = Innermost(e.top).promise();
    if (!Due(p, phase)) continue;
    if (!Step(e)) e.cancelled = true;
  }
  --running_;
  Compact();
}

bool RoutineScheduler::Due(const Routine::promise_type& p, Routine::Wake phase) const {
  using W = Routine::Wake;
  switch (p.wake) {
    case W::Frame:
      // A wait begun in frame 5 is due from frame 6 on, even if it began before this phase of
      // frame 5.
      return phase == W::Frame && clock_.frameCount() > p.frame;
    case W::Seconds:
      return phase == W::Frame && clock_.frameCount() > p.frame &&
             clock_.time() + kEpsilon >= p.until;
    case W::Realtime:
      return phase == W::Frame && clock_.frameCount() > p.frame &&
             clock_.runningWallTime() + kEpsilon >= p.until;
    case W::EndOfFrame:
      // No stamp is checked: a wait begun during update ends in the same frame, while one begun in
      // this pass waits for the next, as a pass visits an entry once.
      return phase == W::EndOfFrame;
    case W::Fixed:
      return phase == W::Fixed && clock_.fixedTime() > p.fixedAt;
    case W::Child:
      return false;
  }
  return false;
}

bool RoutineScheduler::Step(Entry& e) {
  for (;;) {
    if (e.cancelled) return false;
    Routine::Handle h = Innermost(e.top);
    Routine::promise_type& p = h.promise();
    p.fresh = false;
    p.clock = &clock_;
    h.resume();
    if (p.error) {
      // The exception goes to the handler and ends the whole chain; routines awaiting this one are
      // not resumed.
      std::exception_ptr err = p.error;
      p.error = nullptr;
      if (onError_) onError_(e.owner, err);
      return false;
    }
    if (h.done()) {
      if (h == e.top) return false;
      Routine::Handle parent = p.parent;
      h.destroy();
      // Unlinking the child makes Innermost return the parent on the next turn instead of a freed
      // frame.
      parent.promise().child = {};
      parent.promise().wake = Routine::Wake::Frame;
      continue;  // the awaiting routine goes on at once
    }
    if (p.wake == Routine::Wake::Child) continue;  // a fresh child runs at once
    return true;
  }
}

Routine::Handle RoutineScheduler::Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

void RoutineScheduler::DestroyChain(Routine::Handle top) {
  // Children first: each frame owns nothing of its child's.
  std::vector<Routine::Handle> chain;
  for (Routine::Handle h = top; h; h = h.promise().child) chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

void RoutineScheduler::Compact() {
  if (running_ > 0) return;
  auto dead = std::stable_partition(entries_.begin(), entries_.end(),
                                    [](const auto& e) { return !e->cancelled; });
  std::vector<std::unique_ptr<Entry>> doomed;
  // Doomed entries leave entries_ before their frames are destroyed, so a local's destructor that
  // calls back into the scheduler finds a consistent list.
  std::move(dead, entries_.end(), std::back_inserter(doomed));
  entries_.erase(dead, entries_.end());
  for (auto& e : doomed) DestroyChain(e->top);
}

}  // namespace zv
