#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A frame-stepped routine: a C++20 coroutine that a component starts and the world resumes once
// per frame until it ends. Inside one, `co_await NextFrame()` waits one frame,
// `co_await WaitSeconds(s)` waits in scaled game time, `co_await WaitSecondsRealtime(s)` in real
// time, `co_await WaitUntil(pred)` until a condition holds, and `co_await OtherRoutine()` runs
// another routine to its end (its first step runs at once).
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the routine is waiting for before its next step.
  struct Wait {
    enum class Kind { kNone, kFrame, kScaled, kRealtime, kUntil } kind = Kind::kNone;
    double seconds = 0;  // time left for the timed waits
    std::function<bool()> until;
  };

  struct promise_type {
    Wait wait;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    promise_type* innermost = this;        // the deepest routine currently awaited
    promise_type* outermost = this;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Done() const { return !handle_ || handle_.done(); }

  // Runs steps until the routine waits or ends. Used by the scheduler; rethrows what the
  // routine threw.
  void Resume();
  // Advances the innermost wait by one frame; true when the routine should resume now.
  bool Ready(double scaledDelta, double realDelta);

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
  // A failure inside the awaited routine continues as a failure of the awaiting one.
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  Handle handle_;
};

// The awaitable of the waits below; sets the wait on the routine that suspends.
struct WaitAwaiter {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    Routine::promise_type& root = *h.promise().outermost;
    root.innermost = &h.promise();
    h.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() {
  return {{Routine::Wait::Kind::kFrame, 0, {}}};
}
inline WaitAwaiter WaitSeconds(double s) {
  return {{Routine::Wait::Kind::kScaled, s, {}}};
}
inline WaitAwaiter WaitSecondsRealtime(double s) {
  return {{Routine::Wait::Kind::kRealtime, s, {}}};
}
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{Routine::Wait::Kind::kUntil, 0, std::move(condition)}};
}

}  // namespace engine
