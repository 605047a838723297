/*
 * Runs timed routines out of a pool of reusable records. A started routine runs at once up to its
 * first wait, which parks it in a queue or a timer heap. The three frame loop calls move the
 * waiters that have come due into due_, sort them by start order and resume them. Stopping a
 * routine leaves its waiter where it is; the waiter carries its slot's generation, so Waiting()
 * recognises it as outdated and it is dropped later.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/time/Clock.h"

namespace fw {
namespace {

// A min-heap on wake time.
bool WakesLater(const auto& a, const auto& b) {
  // The standard heap functions keep the greatest element in front, so the reversed comparison
  // puts the earliest wake time there.
  return a.wakeTime > b.wakeTime;
}

}  // namespace

// A nested routine passes control straight to its parent, all within the same Resume call. A root
// only marks its record and returns to Resume; its frame stays suspended, so Finish can still
// destroy it.
coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoroutineHandle self) noexcept {
  promise_type& promise = self.promise();
  if (promise.continuation) return promise.continuation;
  if (promise.record) promise.record->finished = true;
  return coro::noop_coroutine();
}

void Wait::await_suspend(Routine::CoroutineHandle routine) const {
  RoutineRecord* record = routine.promise().record;
  FW_ASSERT(record != nullptr, "a routine must be started through StartRoutine before it waits");
  // A nested routine shares the root's record, so the handle parked here is the innermost frame
  // and waking continues there, not at the root.
  record->scheduler->Park(*record, routine, *this);
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, RoutineList& objectList,
                                      RoutineList* componentList) {
  // From here on the record owns the frame, and Finish destroys it.
  Routine::CoroutineHandle root = routine.Release();
  if (!root) return {};
  RoutineRecord& record = Allocate();
  record.root = root;
  record.order = nextOrder_++;
  Link(record, 0, objectList);
  if (componentList) Link(record, 1, *componentList);
  // Must be set before the first resume, because the first wait looks up the record through the
  // promise.
  root.promise().record = &record;
  // Taken before Resume: a routine that never waits finishes inside it, which resets the record
  // and raises its generation.
  const RoutineHandle handle = HandleOf(record.index, record.generation);
  Resume(record, root);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
  if (RoutineRecord* record = Find(routine)) StopRecord(*record);
}

void RoutineScheduler::StopAll(RoutineList& list) {
  // Stopping destroys frames, whose destructors may stop more: always take the current head.
  while (!list.empty()) StopRecord(records_[list.head]);
}

void RoutineScheduler::StopAll() {
  // By index: a destructor of a stopped frame may start another routine.
  for (size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].inUse) StopRecord(records_[i]);
  }
}

// A routine stopped while it is executing already counts as ended, although its frame lives until
// control returns to Resume.
bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
  const RoutineRecord* record = Find(routine);
  return record && !record->finished && !record->stopRequested;
}

void RoutineScheduler::Park(RoutineRecord& record, coro::coroutine_handle<> at, const Wait& wait) {
  record.resumePoint = at;
  record.kind = wait.kind;
  // parkedAt holds the round in which the wait began, and only a later round wakes it. A routine
  // parked at physics phase 4 is due when the phase becomes 5; if it waits again while being
  // resumed, it stores 5 and wakes at 6.
  Waiter waiter{record.order, 0, record.index, record.generation};
  switch (wait.kind) {
    case WaitKind::kNextFrame:
      waiter.parkedAt = clock_.frameCount();
      nextFrame_.waiters.push_back(waiter);
      break;
    case WaitKind::kPhysicsStep:
      waiter.parkedAt = physicsStep_.phase;
      physicsStep_.waiters.push_back(waiter);
      break;
    case WaitKind::kEndOfFrame:
      waiter.parkedAt = endOfFrame_.phase;
      endOfFrame_.waiters.push_back(waiter);
      break;
    case WaitKind::kGameSeconds:
    case WaitKind::kRealSeconds: {
      waiter.parkedAt = clock_.frameCount();
      const bool game = wait.kind == WaitKind::kGameSeconds;
      // Inside a physics step game time reads the step's own time, so the wait is measured from
      // there.
      const double now = game ? clock_.timeAsDouble() : clock_.realtimeAsDouble();
      std::vector<Timer>& timers = game ? gameTimers_.timers : realTimers_.timers;
      timers.push_back({now + wait.seconds, waiter});
      std::push_heap(timers.begin(), timers.end(), WakesLater<Timer, Timer>);
      break;
    }
  }
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
  ++physicsStep_.phase;
  TakeDue(physicsStep_);
  ResumeDue();
}

void RoutineScheduler::ResumeFrame() {
  const uint64_t frame = clock_.frameCount();
  nextFrame_.phase = frame;
  TakeDue(nextFrame_);
  Prune(gameTimers_);
  Prune(realTimers_);
  // Timers join the next-frame waiters in due_ before anything resumes, so all of them run in one
  // common start order.
  TakeDue(gameTimers_, clock_.timeAsDouble(), frame);
  TakeDue(realTimers_, clock_.realtimeAsDouble(), frame);
  ResumeDue();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++endOfFrame_.phase;
  TakeDue(endOfFrame_);
  ResumeDue();
}

RoutineRecord* RoutineScheduler::Find(RoutineHandle routine) {
  return const_cast<RoutineRecord*>(std::as_const(*this).Find(routine));
}

const RoutineRecord* RoutineScheduler::Find(RoutineHandle routine) const {
  const uint64_t slot = routine.id & 0xFFFFFFFFu;
  if (slot == 0 || slot > records_.size()) return nullptr;
  const RoutineRecord& record = records_[slot - 1];
  return record.inUse && record.generation == routine.id >> 32 ? &record : nullptr;
}

RoutineHandle RoutineScheduler::HandleOf(uint32_t index, uint32_t generation) {
  // The low half is index + 1, so no real handle has id 0. Index 2 with generation 1 gives
  // 4294967299, and Find takes it apart again.
  return RoutineHandle{static_cast<uint64_t>(generation) << 32 |
                       (static_cast<uint64_t>(index) + 1)};
}

RoutineRecord& RoutineScheduler::Allocate() {
  uint32_t index;
  if (free_.empty()) {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  RoutineRecord& record = records_[index];
  const uint32_t generation = record.generation;
  record = RoutineRecord{};
  record.scheduler = this;
  record.index = index;
  record.generation = generation;
  record.inUse = true;
  ++live_;
  return record;
}

void RoutineScheduler::Link(RoutineRecord& record, int which, RoutineList& list) {
  record.lists[which] = &list;
  record.next[which] = list.head;
  if (!list.empty()) records_[list.head].previous[which] = record.index;
  // New records go in at the head, so stopping a whole list ends the latest started routine first.
  list.head = record.index;
}

void RoutineScheduler::Unlink(RoutineRecord& record) {
  for (int which = 0; which < 2; ++which) {
    RoutineList* list = record.lists[which];
    if (!list) continue;
    const uint32_t previous = record.previous[which];
    const uint32_t next = record.next[which];
    if (previous == RoutineList::kNone) {
      list->head = next;
    } else {
      records_[previous].next[which] = next;
    }
    if (next != RoutineList::kNone) records_[next].previous[which] = previous;
    // Clearing the link makes a second Unlink harmless; StopRecord unlinks and Finish does so
    // again.
    record.lists[which] = nullptr;
    record.previous[which] = record.next[which] = RoutineList::kNone;
  }
}

void RoutineScheduler::Resume(RoutineRecord& record, coro::coroutine_handle<> at) {
  record.running = true;
  record.resumePoint = {};
  at.resume();
  // Never freed while running: a stop meanwhile only asks it to end here.
  record.running = false;
  // Park sets resumePoint again when the routine waits. If it is still empty, nothing would ever
  // wake the routine, so it ends here.
  if (record.finished || record.stopRequested || !record.resumePoint) Finish(record);
}

void RoutineScheduler::StopRecord(RoutineRecord& record) {
  // Off its owners' lists at once, so they may go; a running routine ends at its next wait.
  Unlink(record);
  if (record.running) {
    record.stopRequested = true;
  } else {
    Finish(record);
  }
}

void RoutineScheduler::Finish(RoutineRecord& record) {
  Unlink(record);
  // A routine ended while waiting on a timer leaves its entry in the heap; the count tells Prune
  // when a sweep pays off.
  if (record.resumePoint && record.kind == WaitKind::kGameSeconds) ++gameTimers_.stale;
  if (record.resumePoint && record.kind == WaitKind::kRealSeconds) ++realTimers_.stale;
  // The slot is free before the frames go: their destructors may stop or start routines.
  const Routine::CoroutineHandle root = record.root;
  const uint32_t generation = record.generation + 1;
  const uint32_t index = record.index;
  record = RoutineRecord{};
  record.index = index;
  record.generation = generation;
  free_.push_back(index);
  --live_;
  // Destroying the root frame destroys the nested routines it awaits.
  if (root) root.destroy();
}

void RoutineScheduler::TakeDue(Queue& queue) {
  size_t kept = 0;
  for (const Waiter& waiter : queue.waiters) {
    if (!Waiting(waiter)) continue;
    if (waiter.parkedAt < queue.phase) {
      due_.push_back(waiter);
    } else {
      // Compacts in place: kept never passes the read position, so no unread waiter is
      // overwritten.
      queue.waiters[kept++] = waiter;
    }
  }
  queue.waiters.resize(kept);
}

void RoutineScheduler::TakeDue(TimerHeap& heap, double now, uint64_t frame) {
  std::vector<Timer>& timers = heap.timers;
  while (!timers.empty() && timers.front().wakeTime <= now + Clock::kDueTolerance) {
    std::pop_heap(timers.begin(), timers.end(), WakesLater<Timer, Timer>);
    const Timer timer = timers.back();
    timers.pop_back();
    if (!Waiting(timer.waiter)) {
      if (heap.stale > 0) --heap.stale;
    } else if (timer.waiter.parkedAt < frame) {
      due_.push_back(timer.waiter);
    } else {
      // Set aside until the loop ends. A zero-second wait is due at once, so pushing it back here
      // would pop it again without end.
      notYet_.push_back(timer);  // parked this frame: it wakes from the next one
    }
  }
  for (const Timer& timer : notYet_) {
    timers.push_back(timer);
    std::push_heap(timers.begin(), timers.end(), WakesLater<Timer, Timer>);
  }
  notYet_.clear();
}

void RoutineScheduler::Prune(TimerHeap& heap) {
  // Sweeps only when at least 64 entries are stale and they make up half the heap: with 200
  // timers, 64 stale ones stay, 100 are removed.
  if (heap.stale < 64 || heap.stale * 2 < heap.timers.size()) return;
  std::erase_if(heap.timers, [this](const Timer& timer) { return !Waiting(timer.waiter); });
  std::make_heap(heap.timers.begin(), heap.timers.end(), WakesLater<Timer, Timer>);
  heap.stale = 0;
}

void RoutineScheduler::ResumeDue() {
  std::sort(due_.begin(), due_.end(),
            [](const Waiter& a, const Waiter& b) { return a.order < b.order; });
  // By index: nothing adds to due_ while it is resumed, but a routine may stop one due later.
  for (size_t i = 0; i < due_.size(); ++i) {
    const Waiter waiter = due_[i];
    if (!Waiting(waiter)) continue;
    RoutineRecord& record = records_[waiter.index];
    // The handle is passed by value because Resume clears resumePoint before using it.
    Resume(record, record.resumePoint);
  }
  due_.clear();
}

// The generation check rejects a slot reused by another routine; the running check rejects a
// routine that is executing right now.
bool RoutineScheduler::Waiting(const Waiter& waiter) const {
  const RoutineRecord& record = records_[waiter.index];
  return record.inUse && record.generation == waiter.generation && !record.running &&
         record.resumePoint;
}

}  // namespace fw
