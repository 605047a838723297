#include "platform/time/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/time/Clock.h"

namespace fw {

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoroutineHandle self) noexcept {
  promise_type& promise = self.promise();
  if (promise.continuation) return promise.continuation;
  if (promise.record) promise.record->finished = true;
  return coro::noop_coroutine();
}

void Wait::await_suspend(Routine::CoroutineHandle routine) const {
  RoutineRecord* record = routine.promise().record;
  FW_ASSERT(record != nullptr, "a routine must be started through StartRoutine before it waits");
  record->scheduler->Park(*record, routine, *this);
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, HandleId owner, HandleId component) {
  Routine::CoroutineHandle root = routine.Release();
  if (!root) return {};
  auto record = std::make_unique<RoutineRecord>();
  const uint64_t id = nextId_++;
  record->id = id;
  record->scheduler = this;
  record->root = root;
  record->owner = owner;
  record->component = component;
  root.promise().record = record.get();
  records_.emplace(id, std::move(record));
  Resume(id, root);
  return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle routine) {
  auto it = records_.find(routine.id);
  if (it == records_.end()) return;
  if (it->second->running) {
    it->second->stopRequested = true;  // it ends at its next wait
    return;
  }
  Finish(routine.id);
}

void RoutineScheduler::StopWhere(bool (*matches)(const RoutineRecord&, HandleId), HandleId id) {
  // Stopping destroys frames, whose destructors may stop more: collect first.
  std::vector<uint64_t> ids;
  for (const auto& [key, record] : records_) {
    if (matches(*record, id)) ids.push_back(key);
  }
  for (uint64_t key : ids) Stop({key});
}

void RoutineScheduler::StopAllOfObject(HandleId owner) {
  StopWhere([](const RoutineRecord& r, HandleId id) { return r.owner == id; }, owner);
}

void RoutineScheduler::StopAllOfComponent(HandleId component) {
  StopWhere([](const RoutineRecord& r, HandleId id) { return r.component == id; }, component);
}

void RoutineScheduler::StopAll() {
  StopWhere([](const RoutineRecord&, HandleId) { return true; }, {});
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
  auto it = records_.find(routine.id);
  return it != records_.end() && !it->second->finished && !it->second->stopRequested;
}

void RoutineScheduler::Park(RoutineRecord& record, coro::coroutine_handle<> at, const Wait& wait) {
  record.resumePoint = at;
  record.kind = wait.kind;
  record.wakeTime = 0;
  switch (wait.kind) {
    case WaitKind::kNextFrame:
      record.parkedAt = clock_.frameCount();
      break;
    case WaitKind::kPhysicsStep:
      record.parkedAt = physicsStepPhases_;
      break;
    case WaitKind::kEndOfFrame:
      record.parkedAt = endOfFramePhases_;
      break;
    case WaitKind::kGameSeconds:
      record.parkedAt = clock_.frameCount();
      record.wakeTime = clock_.timeAsDouble() + wait.seconds;
      break;
    case WaitKind::kRealSeconds:
      record.parkedAt = clock_.frameCount();
      record.wakeTime = clock_.realtimeAsDouble() + wait.seconds;
      break;
  }
}

bool RoutineScheduler::Ready(const RoutineRecord& r) const {
  switch (r.kind) {
    case WaitKind::kNextFrame:
      return clock_.frameCount() > r.parkedAt;
    case WaitKind::kPhysicsStep:
      return physicsStepPhases_ > r.parkedAt;
    case WaitKind::kEndOfFrame:
      return endOfFramePhases_ > r.parkedAt;
    case WaitKind::kGameSeconds:
      return clock_.frameCount() > r.parkedAt &&
             clock_.timeAsDouble() + Clock::kDueTolerance >= r.wakeTime;
    case WaitKind::kRealSeconds:
      return clock_.frameCount() > r.parkedAt &&
             clock_.realtimeAsDouble() + Clock::kDueTolerance >= r.wakeTime;
  }
  return false;
}

void RoutineScheduler::Resume(uint64_t id, coro::coroutine_handle<> at) {
  RoutineRecord* record = records_.at(id).get();
  record->running = true;
  record->resumePoint = {};
  at.resume();
  // The routine may have started or stopped others, so look the record up again.
  auto it = records_.find(id);
  if (it == records_.end()) return;
  record = it->second.get();
  record->running = false;
  if (record->finished || record->stopRequested || !record->resumePoint) Finish(id);
}

void RoutineScheduler::ResumeWaiting(bool (*matches)(WaitKind)) {
  // Resumed routines may start or stop others: collect first, in start order (id order).
  std::vector<uint64_t> ids;
  for (const auto& [id, record] : records_) {
    if (!record->running && record->resumePoint && matches(record->kind) && Ready(*record)) {
      ids.push_back(id);
    }
  }
  std::sort(ids.begin(), ids.end());
  for (uint64_t id : ids) {
    auto it = records_.find(id);
    if (it == records_.end()) continue;  // stopped by a routine resumed before it
    RoutineRecord& record = *it->second;
    if (record.running || !record.resumePoint || !matches(record.kind) || !Ready(record)) continue;
    Resume(id, record.resumePoint);
  }
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
  ++physicsStepPhases_;
  ResumeWaiting([](WaitKind k) { return k == WaitKind::kPhysicsStep; });
}

void RoutineScheduler::ResumeFrame() {
  ResumeWaiting([](WaitKind k) {
    return k == WaitKind::kNextFrame || k == WaitKind::kGameSeconds || k == WaitKind::kRealSeconds;
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++endOfFramePhases_;
  ResumeWaiting([](WaitKind k) { return k == WaitKind::kEndOfFrame; });
}

void RoutineScheduler::Finish(uint64_t id) {
  auto it = records_.find(id);
  if (it == records_.end()) return;
  std::unique_ptr<RoutineRecord> record = std::move(it->second);
  records_.erase(it);
  // Destroying the root frame destroys the nested routines it awaits.
  if (record->root) record->root.destroy();
}

}  // namespace fw
