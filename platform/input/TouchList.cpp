/*
 * Keeps the touches of the current frame so that a begin and an end of the same finger never hide
 * each other. An event that would overwrite such a phase within its frame goes to heldOver_, and
 * BeginFrame replays it before the new frame's events are applied.
 */
#include "platform/input/TouchList.h"

#include <algorithm>
#include <utility>

#include "platform/core/Assert.h"

namespace fw {
namespace {

bool IsEnd(TouchPhase phase) {
  return phase == TouchPhase::kEnded || phase == TouchPhase::kCanceled;
}

}  // namespace

void TouchList::BeginFrame() {
  // Ended touches stay listed for the frame of their end and leave here, before a held-over begin
  // of the same finger is replayed.
  std::erase_if(touches_, [](const Touch& t) { return IsEnd(t.phase); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::kStationary;
    t.deltaPosition = Vector2::Zero();
  }
  // The list is emptied before the replay, or Apply would find each finger still waiting and queue
  // everything again. Replayed events may be held once more: two taps of one finger in a single
  // frame show as begin, end, begin, end over four frames.
  const std::vector<TouchEvent> held = std::exchange(heldOver_, {});
  for (const TouchEvent& e : held) Apply(e);
}

void TouchList::Apply(const TouchEvent& event) {
  // Later events of a finger wait behind its held-over ones, so its order is kept.
  if (HasHeldOver(event.fingerId)) {
    heldOver_.push_back(event);
    return;
  }
  Touch* touch = Find(event.fingerId);
  const bool endedThisFrame = touch && IsEnd(touch->phase);
  switch (event.phase) {
    case TouchPhase::kBegan:
      if (endedThisFrame) {
        heldOver_.push_back(event);  // the same finger again: a new touch next frame
      } else if (touch) {
        MoveTo(*touch, event.position);  // a repeated begin reads as a move
      } else {
        touches_.push_back({event.fingerId, event.position, Vector2::Zero(), TouchPhase::kBegan});
      }
      return;
    case TouchPhase::kMoved:
      if (touch && !endedThisFrame) MoveTo(*touch, event.position);
      return;
    case TouchPhase::kEnded:
    case TouchPhase::kCanceled:
      if (!touch || endedThisFrame) return;
      // Ending it now would replace kBegan before a query could see it. By the replay BeginFrame
      // has made the touch stationary, so the end goes through.
      if (touch->phase == TouchPhase::kBegan) {
        heldOver_.push_back(event);
        return;
      }
      MoveTo(*touch, event.position);
      // Set after MoveTo, which leaves the phase at kMoved.
      touch->phase = event.phase;
      return;
    case TouchPhase::kStationary:
      return;
  }
}

const Touch& TouchList::at(int index) const {
  FW_ASSERT(index >= 0 && index < count(), "touch index out of range: check touchCount() first");
  // Touches are appended and erased in order, so index 0 is the oldest. The reference holds only
  // until the list next changes.
  return touches_[static_cast<size_t>(index)];
}

Touch* TouchList::Find(int fingerId) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

bool TouchList::HasHeldOver(int fingerId) const {
  return std::any_of(heldOver_.begin(), heldOver_.end(),
                     [fingerId](const TouchEvent& e) { return e.fingerId == fingerId; });
}

void TouchList::MoveTo(Touch& touch, Vector2 position) {
  // A touch that began this frame reports no motion yet.
  if (touch.phase != TouchPhase::kBegan) {
    // The step is measured before position is overwritten and added to earlier ones: x from 0 to 3
    // to 7 gives 3 + 4 = 7.
    touch.deltaPosition += position - touch.position;
    touch.phase = TouchPhase::kMoved;
  }
  touch.position = position;
}

}  // namespace fw
