/*
 * Puts records on the lists the world works through, using a flag in each record as the membership
 * test, so repeated changes cost one branch and add no second entry.
 */
#include "platform/physics/bullet/ChangeQueue.h"

#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/ColliderSlot.h"
#include "platform/physics/bullet/JointSlot.h"

namespace fw::detail {

void ChangeQueue::Rebuild(ColliderSlot& slot) {
  if (slot.dirty) return;
  slot.dirty = true;
  colliders.push_back(&slot);
}

void ChangeQueue::Rebuild(BodySlot& body) {
  if (body.dirty) return;
  body.dirty = true;
  bodies.push_back(&body);
  // Judged only on the call that sets dirty; later calls return above, whatever the body holds by
  // then.
  if (body.inWorld || !body.colliders.empty() || !body.joints.empty()) {
    bodiesHolding.push_back(&body);
  }
}

void ChangeQueue::Rebuild(JointSlot& joint) {
  if (joint.dirty) return;
  joint.dirty = true;
  joints.push_back(&joint);
}

void ChangeQueue::Moved(ColliderSlot& slot) {
  if (slot.moved) return;
  slot.moved = true;
  movedColliders.push_back(&slot);
}

void ChangeQueue::Moved(BodySlot& body) {
  if (body.moved) return;
  body.moved = true;
  movedBodies.push_back(&body);
}

}  // namespace fw::detail
