/*
 * Turns chained calls on a sequence into settings on its pooled record or entries on its timeline.
 * No record pointer is kept: the id is looked up again each time, so calls on an ended sequence or
 * a none handle do nothing. Entries get their start times when the sequence starts, so they must
 * all be added before that.
 */
#include "platform/tween/SequenceHandle.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenSystem.h"

namespace fw {

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
  return Add(SequencePlacement::kAppend, 0.0f, tween.id());
}

SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
  return Add(SequencePlacement::kJoin, 0.0f, tween.id());
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, TweenHandle tween) {
  return Add(SequencePlacement::kInsert, std::max(atSeconds, 0.0f), tween.id());
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  return Add(SequencePlacement::kInterval, std::max(seconds, 0.0f), {});
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  TweenRecord* sequence = Record();
  if (!sequence) return *this;
  // A callback is a record of no length and no value whose completion is the callback; it
  // belongs to the sequence's owner.
  const HandleId owner = sequence->owner;
  // With no target and no duration, the step is finished the first time a forward sweep reaches
  // it, and that completion runs the callback.
  TweenRecord& step = system_->Create(TweenProperty::kCallback, HandleId{}, 0.0f);
  step.owner = owner;
  step.onComplete = std::move(callback);
  return Add(SequencePlacement::kAppend, 0.0f, step.id);
}

SequenceHandle& SequenceHandle::SetLoops(int loops, LoopType type) {
  if (TweenRecord* record = Record()) {
    // Any negative count becomes -1 and 0 becomes 1: -5 loops for ever, 0 plays once.
    record->loops = loops < 0 ? -1 : std::max(loops, 1);
    record->loopType = type;
  }
  return *this;
}

SequenceHandle& SequenceHandle::SetIgnoreTimeScale(bool ignore) {
  if (TweenRecord* record = Record()) record->ignoreTimeScale = ignore;
  return *this;
}

SequenceHandle& SequenceHandle::OnComplete(std::function<void()> callback) {
  if (TweenRecord* record = Record()) record->onComplete = std::move(callback);
  return *this;
}

bool SequenceHandle::IsActive() const {
  return Record() != nullptr;
}

void SequenceHandle::Kill(bool complete) {
  if (system_) system_->Kill(id_, complete);
}

SequenceHandle& SequenceHandle::Add(SequencePlacement placement, float seconds, TweenId tween) {
  // The tween's id is looked up in this sequence's system, so a tween of another system adds
  // nothing.
  if (system_) system_->AddToSequence(id_, {placement, seconds, tween});
  return *this;
}

TweenRecord* SequenceHandle::Record() const {
  return system_ ? system_->Find(id_) : nullptr;
}

}  // namespace fw
