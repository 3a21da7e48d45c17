#pragma once
// Timed routines: C++20 coroutines that wait and go on.
//
//   Routine Blink() {
//     for (;;) { Toggle(); co_await Wait(0.5); }
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait; the scheduler resumes it when
// the wait is over, between frames. It ends when it returns, when it is
// stopped, when its component's object is destroyed or deactivated, or when it
// throws (one log line). The coroutine frame is owned by the Routine object
// and then by the scheduler: nothing leaks when a routine is dropped.

#include <exception>
#include <functional>
#include <utility>
#include "platform/engine/Coroutine.h"

namespace puntos {

// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, Seconds, Frame, Until } kind = Kind::None;
  double seconds = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(coroutine_handle<promise_type>::from_promise(*this)); }
    suspend_always initial_suspend() noexcept { return {}; }
    suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame over to its new owner.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of engine time (at least until the next frame).
inline detail::WaitAwaiter Wait(double seconds) { return {{RoutineWait::Kind::Seconds, seconds, {}}}; }
// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::Frame, 0, {}}}; }
// Waits until the predicate holds, checked once a frame.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {{RoutineWait::Kind::Until, 0, std::move(predicate)}};
}

// Identifies a started routine so that it can be stopped.
struct RoutineId {
  unsigned long long value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;
};

}  // namespace puntos
