/*
 * Runs a chain of nested coroutines as one routine. The outermost promise tracks which routine is
 * innermost: awaiting another moves that pointer down, and finishing moves it back up. Ready
 * counts down the innermost wait and says when Resume should continue that coroutine.
 */
#include "engine/scene/routine.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // Hand the chain back to the awaiting routine, which continues in this same step.
    promise_type& root = *p.outermost;
    auto parent = Handle::from_address(p.continuation.address());
    root.innermost = &parent.promise();
    return p.continuation;
  }
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Resume() {
  if (Done()) return;
  promise_type& root = handle_.promise();
  promise_type* inner = root.innermost;
  // Cleared first, because the resumed step may set a new wait.
  inner->wait = {};
  Handle::from_promise(*inner).resume();
  // An error in an awaited routine climbs to the root through await_resume; it is taken out here
  // so that it is thrown once.
  if (root.error) std::rethrow_exception(std::exchange(root.error, nullptr));
}

bool Routine::Ready(double scaledDelta, double realDelta) {
  if (Done()) return false;
  Wait& w = handle_.promise().innermost->wait;
  switch (w.kind) {
    case Wait::Kind::kNone:
    case Wait::Kind::kFrame:
      return true;
    case Wait::Kind::kScaled:
      w.seconds -= scaledDelta;
      return w.seconds <= 1e-9;  // frame steps add up with rounding
    case Wait::Kind::kRealtime:
      w.seconds -= realDelta;
      return w.seconds <= 1e-9;  // frame steps add up with rounding
    case Wait::Kind::kUntil:
      return !w.until || w.until();
  }
  return true;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
  auto parent = Handle::from_address(awaiting.address());
  promise_type& root = *parent.promise().outermost;
  promise_type& child = handle_.promise();
  // The child shares its parent's root however deep the nesting, so Ready and Resume on the root
  // find it directly.
  child.continuation = awaiting;
  child.outermost = &root;
  root.innermost = &child;
  return handle_;  // the child's first step runs at once
}

}  // namespace engine
