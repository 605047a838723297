#pragma once
// Runs started routines: parks each at its wait and resumes it at the matching phase of the
// frame loop, in the order the routines were started.
//
// A waiting routine costs nothing until it wakes: each kind of wait has its own queue (seconds
// of either clock a heap ordered by wake time), and a phase looks only at what is due. Records
// are pooled and reused, and each is linked into the lists of its object and component, so an
// owner stops its own routines without a search of all. A steady frame allocates nothing.

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/time/Routine.h"
#include "platform/time/RoutineList.h"

namespace fw {

class Clock;
class RoutineScheduler;

/// Bookkeeping of one started routine (and of the nested routines it awaits).
struct RoutineRecord {
  RoutineScheduler* scheduler = nullptr;
  Routine::CoroutineHandle root;
  coro::coroutine_handle<> resumePoint;  // the innermost routine parked at a wait
  uint64_t order = 0;                    // start order: who resumes first in a phase
  uint32_t index = 0;                    // the record's slot in the scheduler
  uint32_t generation = 0;               // bumped when the record is freed
  WaitKind kind = WaitKind::kNextFrame;
  uint64_t parkedAt = 0;  // the phase counter of `kind` when parked
  // The owners' lists (the object's, then the component's) and the links within them.
  RoutineList* lists[2] = {nullptr, nullptr};
  uint32_t previous[2] = {RoutineList::kNone, RoutineList::kNone};
  uint32_t next[2] = {RoutineList::kNone, RoutineList::kNone};
  bool inUse = false;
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

  /// Starts `routine` at once, running it to its first wait. It is listed in `objectList` and,
  /// when given, `componentList`; both must stay alive until they are stopped with StopAll.
  RoutineHandle Start(Routine routine, RoutineList& objectList,
                      RoutineList* componentList = nullptr);
  /// Stops a routine; a routine that stops itself ends at its next wait.
  void Stop(RoutineHandle routine);
  /// Stops every routine of `list`, which is empty afterwards.
  void StopAll(RoutineList& list);
  /// Stops every routine.
  void StopAll();
  bool IsRunning(RoutineHandle routine) const;
  /// Routines started and not yet ended.
  size_t count() const { return live_; }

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
  /// One park of one record, as a queue holds it.
  struct Waiter {
    uint64_t order;
    uint64_t parkedAt;
    uint32_t index;
    uint32_t generation;
  };
  struct Timer {
    double wakeTime;
    Waiter waiter;
  };
  /// A queue of one kind of wait, with the phase counter it is parked against.
  struct Queue {
    std::vector<Waiter> waiters;
    uint64_t phase = 0;
  };
  /// Seconds of one clock: a min-heap by wake time.
  struct TimerHeap {
    std::vector<Timer> timers;
    size_t stale = 0;  // timers of records that ended before waking
  };

  RoutineRecord* Find(RoutineHandle routine);
  const RoutineRecord* Find(RoutineHandle routine) const;
  static RoutineHandle HandleOf(uint32_t index, uint32_t generation);
  RoutineRecord& Allocate();
  void Link(RoutineRecord& record, int which, RoutineList& list);
  void Unlink(RoutineRecord& record);
  void Resume(RoutineRecord& record, coro::coroutine_handle<> at);
  void StopRecord(RoutineRecord& record);
  void Finish(RoutineRecord& record);
  /// Moves the waiters of `queue` parked before its current phase into due_.
  void TakeDue(Queue& queue);
  /// Moves the timers of `heap` due at `now` and parked before `frame` into due_.
  void TakeDue(TimerHeap& heap, double now, uint64_t frame);
  /// Drops the timers of ended records once they are most of the heap.
  void Prune(TimerHeap& heap);
  /// Resumes due_ in start order and empties it.
  void ResumeDue();
  bool Waiting(const Waiter& waiter) const;

  const Clock& clock_;
  std::deque<RoutineRecord> records_;  // a deque: records keep their address as it grows
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  uint64_t nextOrder_ = 1;
  Queue nextFrame_;
  Queue physicsStep_;
  Queue endOfFrame_;
  TimerHeap gameTimers_;
  TimerHeap realTimers_;
  std::vector<Waiter> due_;
  std::vector<Timer> notYet_;
};

}  // namespace fw
