/*
 * Turns node changes into queue entries, and works out where a collider's shape sits and which
 * Bullet object carries it.
 */
#include "platform/physics/bullet/ColliderSlot.h"

#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ChangeQueue.h"

namespace fw::detail {

void ColliderSlot::NodeChanged(Node&, NodeChange change) {
  switch (change) {
    case NodeChange::kPlacement:
      // Carried along by its body's write-back: nothing moved relative to the body.
      if (body != nullptr && body == queue->writing) return;
      break;
    case NodeChange::kScale:
      scaleStale = true;
      break;
    case NodeChange::kParent:
      parentStale = true;
      break;
    case NodeChange::kLayer:
      // A rebuild is queued instead of a move, so this path leaves moved as it was.
      queue->Rebuild(*this);
      return;
  }
  queue->Moved(*this);
}

btCollisionObject* BulletObjectOf(const ColliderSlot& slot) {
  if (slot.inWorld) return slot.object.get();
  if (slot.childIndex >= 0 && slot.body && slot.body->inWorld) return slot.body->rigid.get();
  return nullptr;
}

btTransform ColliderPose(const ColliderSlot& slot) {
  return ColliderPose(slot, NodePose(*slot.node));
}

btTransform ColliderPose(const ColliderSlot& slot, const btTransform& nodePose) {
  if (slot.center.x == 0 && slot.center.y == 0 && slot.center.z == 0) return nodePose;
  btTransform pose = nodePose;
  // nodePose carries no scale, so the centre is scaled first: centre (1, 0, 0) at scale (2, 1, 1)
  // lands 2 units along the node's rotated x axis.
  pose.setOrigin(nodePose * ToBt(Vector3::Scale(slot.center, slot.scale)));
  return pose;
}

}  // namespace fw::detail
