/*
 * Writes a tween's settings straight into its pooled record, found anew by id each time, so calls
 * after the tween has ended do nothing.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenSystem.h"

namespace fw {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenRecord* record = Record()) record->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Outside a sequence, play time is elapsed minus delay, so a change mid-play shifts the tween:
  // at 1.5 s elapsed, raising 0 to 1 puts it back at 0.5 s.
  if (TweenRecord* record = Record()) record->delay = std::max(seconds, 0.0f);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (TweenRecord* record = Record()) {
    record->loops = loops < 0 ? -1 : std::max(loops, 1);
    record->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetSnapping(bool snap) {
  if (TweenRecord* record = Record()) record->snapping = snap;
  return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (TweenRecord* record = Record()) record->ignoreTimeScale = ignore;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (TweenRecord* record = Record()) record->onComplete = std::move(callback);
  return *this;
}

bool TweenHandle::IsActive() const {
  // Inside a sequence a tween stays active after its pass is done, since the next loop may play it
  // again.
  return Record() != nullptr;
}

void TweenHandle::Kill(bool complete) {
  if (system_) system_->Kill(id_, complete);
}

TweenRecord* TweenHandle::Record() const {
  return system_ ? system_->Find(id_) : nullptr;
}

}  // namespace fw
