#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/coroutine.hpp"

namespace zv {

class Clock;

// What a suspended routine waits for before it runs again.
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// A resumable routine: a C++20 coroutine that co_awaits one of the waits above,
// or another Routine (which then runs to its end first).
class Routine {
 public:
  enum class Wake : std::uint8_t { Frame, Seconds, Realtime, EndOfFrame, Fixed, Child };

  struct promise_type {
    Wake wake = Wake::Frame;
    double until = 0;
    coro::coroutine_handle<promise_type> child;
    coro::coroutine_handle<promise_type> parent;
    std::exception_ptr error;
    bool fresh = true;   // not yet run: runs at once when started or awaited
    long frame = 0;      // frame in which it suspended
    double fixedAt = 0;  // fixed-step time at which it suspended

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Waiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(coro::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Waiter await_transform(WaitForSeconds w);
    Waiter await_transform(WaitForSecondsRealtime w);
    Waiter await_transform(NextFrame);
    Waiter await_transform(WaitForEndOfFrame);
    Waiter await_transform(WaitForFixedUpdate);
    Waiter await_transform(Routine child);

    // Set by the scheduler before every resume, so waits can read the clock.
    const Clock* clock = nullptr;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// Identifies a started routine so that its owner can stop it.
using RoutineId = std::uint64_t;

// Runs the routines of every component. A routine belongs to an owner key and
// ends when the owner asks (component destroyed or its object deactivated).
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait, as the well-known engines do.
  // `onError` is told about an exception that escapes the routine.
  RoutineId Start(const void* owner, Routine routine, bool keepWhenInactive = false);
  void Stop(RoutineId id);
  void StopAll(const void* owner);
  // Stops the owner's routines that do not outlive a deactivation.
  void StopOnDeactivate(const void* owner);
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;

  // Phases of a frame.
  void ResumeAfterUpdate();
  void ResumeAfterFixedStep();
  void ResumeAtEndOfFrame();

  void SetErrorHandler(std::function<void(const void* owner, std::exception_ptr)> h) {
    onError_ = std::move(h);
  }

 private:
  struct Entry {
    RoutineId id;
    const void* owner;
    Routine::Handle top;
    bool keepWhenInactive;
    bool cancelled = false;
  };
  void Resume(Routine::Wake phase);
  bool Step(Entry& e);  // false once the routine has ended
  bool Due(const Routine::promise_type& p, Routine::Wake phase) const;
  static Routine::Handle Innermost(Routine::Handle h);
  static void DestroyChain(Routine::Handle top);
  void Compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId next_ = 1;
  int running_ = 0;  // nesting depth of Resume
  std::function<void(const void*, std::exception_ptr)> onError_;
};

}  // namespace zv
