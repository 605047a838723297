#pragma once
// Runs started routines: parks each at its wait and resumes it at the matching phase of the
// frame loop, in the order the routines were started.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/HandleTable.h"
#include "platform/time/Routine.h"

namespace fw {

class Clock;
class RoutineScheduler;

/// Bookkeeping of one started routine (and of the nested routines it awaits).
struct RoutineRecord {
  uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  Routine::CoroutineHandle root;
  coro::coroutine_handle<> resumePoint;  // the innermost routine parked at a wait
  HandleId owner;                        // the scene object the routine runs on
  HandleId component;                    // the component that started it, if any
  WaitKind kind = WaitKind::kNextFrame;
  uint64_t parkedAt = 0;  // the counter of `kind` when parked
  double wakeTime = 0;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

/// Owns and resumes routines.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Starts `routine` at once, running it to its first wait.
  RoutineHandle Start(Routine routine, HandleId owner, HandleId component);
  /// Stops a routine; a routine that stops itself ends at its next wait.
  void Stop(RoutineHandle routine);
  /// Stops every routine running on the scene object `owner`.
  void StopAllOfObject(HandleId owner);
  /// Stops every routine that the component `component` started.
  void StopAllOfComponent(HandleId component);
  void StopAll();
  bool IsRunning(RoutineHandle routine) const;
  size_t count() const { return records_.size(); }

  /// Resumes routines waiting for the physics step that just ran; the engine calls it while the
  /// clock still reads that step.
  void ResumeAfterPhysicsStep();
  /// Resumes routines waiting for the next frame or for seconds of either clock.
  void ResumeFrame();
  /// Resumes routines waiting for the end of the frame.
  void ResumeEndOfFrame();

  /// Parks `record` at `wait`; called from a routine's co_await.
  void Park(RoutineRecord& record, coro::coroutine_handle<> at, const Wait& wait);

 private:
  bool Ready(const RoutineRecord& record) const;
  void Resume(uint64_t id, coro::coroutine_handle<> at);
  void ResumeWaiting(bool (*matches)(WaitKind));
  void Finish(uint64_t id);
  void StopWhere(bool (*matches)(const RoutineRecord&, HandleId), HandleId id);

  const Clock& clock_;
  uint64_t nextId_ = 1;
  uint64_t physicsStepPhases_ = 0;
  uint64_t endOfFramePhases_ = 0;
  std::unordered_map<uint64_t, std::unique_ptr<RoutineRecord>> records_;
};

}  // namespace fw
