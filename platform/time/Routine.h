#pragma once
// Timed routines: C++20 coroutines that wait for the next frame, the next physics step, the end
// of the frame, seconds of game or real time, or another routine.
//
//   Routine Fader::RunFadeIn() {
//     for (float t = 0; t < duration; t += Time::deltaTime()) {
//       group->SetAlpha(t / duration);
//       co_await NextFrame();
//     }
//   }
//
// A routine belongs to one scene object (Component::StartRoutine) and ends with it.

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/Coroutine.h"

namespace fw {

struct RoutineRecord;

/// Names a started routine; harmless to keep or stop after the routine ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// The return type of a routine function. Owns its coroutine until it is started or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using CoroutineHandle = coro::coroutine_handle<promise_type>;

  /// Resumes the awaiting parent when a nested routine finishes.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    coro::coroutine_handle<> await_suspend(CoroutineHandle self) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRecord* record = nullptr;        // the root routine's bookkeeping
    coro::coroutine_handle<> continuation;  // the parent awaiting this one, if nested
    Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { std::terminate(); }
  };

  /// Awaiting a routine runs it at once, inside the awaiting one, until it finishes.
  struct NestedAwaiter {
    CoroutineHandle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    coro::coroutine_handle<> await_suspend(CoroutineHandle parent) noexcept {
      child.promise().record = parent.promise().record;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const noexcept {}
  };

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

  NestedAwaiter operator co_await() const& noexcept { return {handle_}; }
  /// Hands the coroutine over to the scheduler.
  CoroutineHandle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(CoroutineHandle handle) : handle_(handle) {}
  CoroutineHandle handle_;
};

/// What a routine waits for.
enum class WaitKind { kNextFrame, kPhysicsStep, kEndOfFrame, kGameSeconds, kRealSeconds };

/// The awaitable behind NextFrame(), Seconds() and the others.
struct Wait {
  WaitKind kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoroutineHandle routine) const;
  void await_resume() const noexcept {}
};

/// Resumes after the per-frame callbacks of the next frame.
inline Wait NextFrame() {
  return {WaitKind::kNextFrame};
}
/// Resumes after the next physics step (its callbacks, world step and contact events), with the
/// clock reading that step's time and length, as in FixedUpdate.
inline Wait NextPhysicsStep() {
  return {WaitKind::kPhysicsStep};
}
/// Resumes at the end of this frame, after rendering.
inline Wait EndOfFrame() {
  return {WaitKind::kEndOfFrame};
}
/// Resumes on the first frame at which `seconds` of game time (scaled) have passed.
inline Wait Seconds(float seconds) {
  return {WaitKind::kGameSeconds, seconds};
}
/// Resumes on the first frame at which `seconds` of real time have passed.
inline Wait RealSeconds(float seconds) {
  return {WaitKind::kRealSeconds, seconds};
}

}  // namespace fw
