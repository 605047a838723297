#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/time/Clock.h"
#include "platform/tween/TweenValues.h"

namespace fw {
namespace {

// Frame steps are floats summed in doubles: a tween whose end falls within this much of the
// frame's time ends in that frame instead of one frame late.
constexpr double kTolerance = 1e-5;

// Process-wide, so an id from one engine never names a record of the next.
uint64_t nextSerial = 1;

bool HasTarget(TweenProperty property) {
  return property != TweenProperty::kCallback && property != TweenProperty::kSequence;
}

// Marks a stretch in which record slots must not be reused.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
  const uint64_t frame = CurrentFrame();
  {
    DepthGuard guard(depth_);
    // By index: callbacks may append records, which then wait for the next frame.
    for (size_t i = 0; i < running_.size(); ++i) {
      TweenRecord& record = pool_[running_[i]];
      if (record.state == TweenState::kEnded || record.parent.serial != 0 ||
          record.createdFrame >= frame) {
        continue;
      }
      const double step = record.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
      if (record.property == TweenProperty::kSequence) {
        AdvanceSequence(record, step);
      } else {
        Advance(record, step);
      }
    }
  }
  Recycle();
}

void TweenSystem::KillAll() {
  for (TweenRecord& record : pool_) {
    if (record.id.serial != 0) record.state = TweenState::kEnded;
  }
  if (depth_ == 0) Recycle();
}

TweenRecord& TweenSystem::Create(TweenProperty property, HandleId target, float duration) {
  uint32_t index;
  if (free_.empty()) {
    index = static_cast<uint32_t>(pool_.size());
    pool_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  TweenRecord& record = pool_[index];
  record.id = {index, nextSerial++};
  record.property = property;
  record.target = target;
  record.duration = std::max(duration, 0.0f);
  record.createdFrame = CurrentFrame();
  running_.push_back(index);
  return record;
}

TweenRecord* TweenSystem::Find(TweenId id) {
  if (id.serial == 0 || id.index >= pool_.size()) return nullptr;
  TweenRecord& record = pool_[id.index];
  return record.id == id && record.state != TweenState::kEnded ? &record : nullptr;
}

void TweenSystem::Kill(TweenId id, bool complete) {
  TweenRecord* record = Find(id);
  if (!record) return;
  if (!complete) {
    End(*record);
    return;
  }
  // An endless record completes at the end of the loop it is in.
  if (record->loops < 0) {
    const bool sequence = record->property == TweenProperty::kSequence;
    const double played = std::max(record->elapsed - record->delay, 0.0);
    record->loops = 1 + (sequence                  ? record->completedLoops
                         : record->duration > 0.0f ? static_cast<int>(played / record->duration)
                                                   : 0);
  }
  if (record->property == TweenProperty::kSequence) {
    if (!record->started) LayOut(*record);
    // More than the rest of the timeline: each pass stops at its own end.
    AdvanceSequence(*record, record->length * record->loops - record->elapsed + 1.0);
  } else if (record->parent.serial != 0) {
    if (record->state != TweenState::kPassDone) Touch(*record, Span(*record), true);
    record->state = TweenState::kEnded;
  } else {
    Advance(*record, record->delay + Span(*record) - record->elapsed + 1.0);
  }
}

int TweenSystem::KillTarget(HandleId target, bool complete) {
  if (target.index == 0) return 0;
  const auto matches = [&target](const TweenRecord& r) {
    return r.id.serial != 0 && r.state != TweenState::kEnded && r.target == target;
  };
  int count = 0;
  if (!complete) {
    for (TweenRecord& record : pool_) {
      if (matches(record)) {
        End(record);
        ++count;
      }
    }
    return count;
  }
  // Completions run callbacks, which may start tweens on the same target: those stay.
  std::vector<TweenId> found;
  for (const TweenRecord& record : pool_) {
    if (matches(record)) found.push_back(record.id);
  }
  for (TweenId id : found) Kill(id, true);
  return static_cast<int>(found.size());
}

void TweenSystem::AddToSequence(TweenId sequenceId, const SequenceEntry& entry) {
  TweenRecord* sequence = Find(sequenceId);
  if (!sequence || sequence->property != TweenProperty::kSequence) return;
  FW_ASSERT(!sequence->started, "a sequence can not change once it has started");
  if (entry.placement != SequencePlacement::kInterval) {
    TweenRecord* child = Find(entry.tween);
    if (!child) return;
    FW_ASSERT(child->property != TweenProperty::kSequence, "sequences do not nest");
    FW_ASSERT(child->parent.serial == 0, "a tween belongs to one sequence at most");
    child->parent = sequenceId;
  }
  sequence->entries.push_back(entry);
}

size_t TweenSystem::liveCount() const {
  return static_cast<size_t>(std::count_if(pool_.begin(), pool_.end(), [](const TweenRecord& r) {
    return r.id.serial != 0 && r.state != TweenState::kEnded;
  }));
}

uint64_t TweenSystem::CurrentFrame() const {
  return clock_.frameCount();
}

bool TweenSystem::OwnerGone(const TweenRecord& record) {
  return record.owner.index != 0 && HandleTable::Resolve(record.owner) == nullptr;
}

void TweenSystem::Advance(TweenRecord& record, double step) {
  if (OwnerGone(record)) {
    End(record);
    return;
  }
  Referenceable* target = nullptr;
  if (HasTarget(record.property)) {
    target = HandleTable::Resolve(record.target);
    if (!target) {
      End(record);
      return;
    }
  }
  record.elapsed += step;
  if (!record.started) {
    if (record.elapsed < record.delay - kTolerance) return;
    Start(record, target);
    if (record.state == TweenState::kEnded) return;
  }
  const Progress progress = ProgressAt(record, record.elapsed - record.delay);
  Write(record, target, progress);
  if (progress.finished && record.state == TweenState::kPlaying) Complete(record);
}

void TweenSystem::AdvanceSequence(TweenRecord& sequence, double step) {
  if (OwnerGone(sequence)) {
    End(sequence);
    return;
  }
  if (!sequence.started) LayOut(sequence);
  sequence.elapsed += step;
  // One pass per loop that this step finishes, so every loop's callbacks run.
  while (sequence.state != TweenState::kEnded) {
    const int loop = sequence.completedLoops;
    double position = sequence.elapsed - sequence.length * loop;
    const bool passDone = position >= sequence.length - kTolerance;
    if (passDone) position = sequence.length;
    if (sequence.loopType == LoopType::kYoyo && loop % 2 == 1) {
      SweepBackward(sequence, sequence.length - position);
    } else {
      SweepForward(sequence, position);
    }
    if (sequence.state == TweenState::kEnded || !passDone) return;
    ++sequence.completedLoops;
    // A timeline without length would loop for ever within one frame.
    if ((sequence.loops >= 0 && sequence.completedLoops >= sequence.loops) ||
        sequence.length <= kTolerance) {
      FinishSequence(sequence);
      return;
    }
    BeginPass(sequence, sequence.loopType == LoopType::kYoyo && sequence.completedLoops % 2 == 1);
  }
}

void TweenSystem::Start(TweenRecord& record, Referenceable* target) {
  record.started = true;
  record.state = TweenState::kPlaying;
  if (target) TakeStartValues(record, *target);
}

TweenSystem::Progress TweenSystem::ProgressAt(const TweenRecord& record, double playTime) const {
  // A tween of no length is at its end at once, whatever its loops.
  if (record.duration <= 0.0f) return {0, 1.0f, true};
  const double duration = record.duration;
  if (record.loops >= 0 && playTime >= duration * record.loops - kTolerance) {
    return {record.loops - 1, 1.0f, true};
  }
  const double played = std::max(playTime, 0.0);
  const double loop = std::floor(played / duration);
  return {static_cast<int>(loop), static_cast<float>((played - loop * duration) / duration), false};
}

void TweenSystem::Write(TweenRecord& record, Referenceable* target, const Progress& progress) {
  if (!target) return;  // callbacks and sequences carry no value
  const bool backward = record.loopType == LoopType::kYoyo && progress.loop % 2 == 1;
  const float eased = Evaluate(record.ease, backward ? 1.0f - progress.t : progress.t);
  WriteProgress(record, *target, eased, progress.loop);
}

void TweenSystem::LayOut(TweenRecord& sequence) {
  sequence.started = true;
  sequence.state = TweenState::kPlaying;
  double length = 0.0;
  double lastPlaced = 0.0;
  for (SequenceEntry& entry : sequence.entries) {
    if (entry.placement == SequencePlacement::kInterval) {
      entry.start = length;
      length += entry.seconds;
      continue;
    }
    TweenRecord& child = pool_[entry.tween.index];
    // A timeline needs an end: an endless tween plays once inside a sequence.
    if (child.loops < 0) child.loops = 1;
    const double placed = entry.placement == SequencePlacement::kAppend ? length
                          : entry.placement == SequencePlacement::kJoin ? lastPlaced
                                                                        : entry.seconds;
    lastPlaced = placed;
    // The entry's start is where the tween itself starts: after its own delay.
    entry.start = placed + child.delay;
    length = std::max(length, entry.start + Span(child));
  }
  // The sweeps walk the timeline in order; ties keep the order the entries were added in.
  std::stable_sort(
      sequence.entries.begin(), sequence.entries.end(),
      [](const SequenceEntry& a, const SequenceEntry& b) { return a.start < b.start; });
  sequence.length = length;
}

void TweenSystem::SweepForward(TweenRecord& sequence, double position) {
  sequence.sweptTo = position;
  for (const SequenceEntry& entry : sequence.entries) {
    if (entry.start > position + kTolerance) break;
    if (entry.placement == SequencePlacement::kInterval) continue;
    TweenRecord& child = pool_[entry.tween.index];
    if (child.state == TweenState::kPassDone || child.state == TweenState::kEnded) continue;
    Touch(child, position - entry.start, true);
    if (sequence.state == TweenState::kEnded) return;
  }
}

void TweenSystem::SweepBackward(TweenRecord& sequence, double position) {
  const double from = sequence.sweptTo;
  sequence.sweptTo = position;
  // Backwards, and only the tweens whose stretch this step crosses, so the earliest tween on a
  // value writes last.
  for (size_t i = sequence.entries.size(); i-- > 0;) {
    const SequenceEntry& entry = sequence.entries[i];
    if (entry.placement == SequencePlacement::kInterval) continue;
    TweenRecord& child = pool_[entry.tween.index];
    if (child.state == TweenState::kEnded) continue;
    if (entry.start > from + kTolerance || entry.start + Span(child) < position - kTolerance) {
      continue;
    }
    Touch(child, position - entry.start, false);
    if (sequence.state == TweenState::kEnded) return;
  }
}

void TweenSystem::Touch(TweenRecord& child, double playTime, bool forward) {
  Referenceable* target = nullptr;
  if (HasTarget(child.property)) {
    target = HandleTable::Resolve(child.target);
    if (!target) {
      child.state = TweenState::kEnded;
      return;
    }
  }
  if (!child.started) {
    if (!forward) return;
    Start(child, target);
    if (child.state == TweenState::kEnded) return;
  }
  const Progress progress = ProgressAt(child, playTime);
  Write(child, target, progress);
  // Callbacks run on forward passes only.
  if (forward && progress.finished && child.state == TweenState::kPlaying) Complete(child);
}

void TweenSystem::BeginPass(TweenRecord& sequence, bool backward) {
  const bool rewind = !backward && sequence.loopType != LoopType::kYoyo;
  // A restart puts every started tween back on its start value, latest first.
  for (size_t i = sequence.entries.size(); i-- > 0;) {
    const SequenceEntry& entry = sequence.entries[i];
    if (entry.placement == SequencePlacement::kInterval) continue;
    TweenRecord& child = pool_[entry.tween.index];
    if (child.state == TweenState::kEnded) continue;
    if (rewind && child.started) {
      Referenceable* target =
          HasTarget(child.property) ? HandleTable::Resolve(child.target) : nullptr;
      if (HasTarget(child.property) && !target) {
        child.state = TweenState::kEnded;
        continue;
      }
      Write(child, target, ProgressAt(child, 0.0));
      if (sequence.state == TweenState::kEnded) return;
    }
    child.state = child.started ? TweenState::kPlaying : TweenState::kPending;
  }
  sequence.sweptTo = backward ? sequence.length : 0.0;
}

void TweenSystem::FinishSequence(TweenRecord& sequence) {
  End(sequence);
  Notify(sequence);
}

void TweenSystem::Complete(TweenRecord& record) {
  // Inside a sequence the tween may play again on the sequence's next loop.
  record.state = record.parent.serial != 0 ? TweenState::kPassDone : TweenState::kEnded;
  Notify(record);
}

void TweenSystem::End(TweenRecord& record) {
  record.state = TweenState::kEnded;
  if (record.property != TweenProperty::kSequence) return;
  for (const SequenceEntry& entry : record.entries) {
    if (entry.placement != SequencePlacement::kInterval) {
      pool_[entry.tween.index].state = TweenState::kEnded;
    }
  }
}

void TweenSystem::Notify(TweenRecord& record) {
  if (!record.onComplete || OwnerGone(record)) return;
  // Moved out, so the callback may replace it (or end the record) while it runs. The record
  // itself stays put: slots are not reused until the sweep.
  std::function<void()> callback = std::move(record.onComplete);
  record.onComplete = nullptr;
  {
    DepthGuard guard(depth_);
    callback();
  }
  if (record.state == TweenState::kPassDone && !record.onComplete) {
    record.onComplete = std::move(callback);
  }
}

double TweenSystem::Span(const TweenRecord& record) const {
  if (record.duration <= 0.0f) return 0.0;
  return static_cast<double>(record.duration) * std::max(record.loops, 1);
}

void TweenSystem::Recycle() {
  size_t kept = 0;
  for (const uint32_t index : running_) {
    TweenRecord& record = pool_[index];
    // Freed along with its sequence, or owned by one now: the sequence frees it.
    if (record.id.serial == 0 || record.parent.serial != 0) continue;
    if (record.state == TweenState::kEnded) {
      Free(record);
      continue;
    }
    running_[kept++] = index;
  }
  running_.resize(kept);
}

void TweenSystem::Free(TweenRecord& record) {
  if (record.property == TweenProperty::kSequence) {
    for (const SequenceEntry& entry : record.entries) {
      if (entry.placement != SequencePlacement::kInterval) Free(pool_[entry.tween.index]);
    }
  }
  const uint32_t index = record.id.index;
  // Keep the entry buffer, so a reused slot builds its next sequence without allocating.
  std::vector<SequenceEntry> entries = std::move(record.entries);
  entries.clear();
  record = TweenRecord{};
  record.entries = std::move(entries);
  free_.push_back(index);
}

}  // namespace fw
