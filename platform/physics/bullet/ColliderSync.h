#pragma once
// The colliders of the world: their records, their Bullet shapes and objects, and how those
// follow the nodes. A static collider has a Bullet object of its own; a solid collider on a
// body is a shape in the body's rigid body; a trigger riding on a body has an object of its own
// that the body carries.
//
// Moves arrive through the nodes' watchers and field changes through the colliders' setters, so
// keeping up costs what changed, however many colliders there are. A static
// collider that only turns about its node (a soldier facing its target) gets broadphase bounds
// that hold every turn, so turning it again touches nothing but its placement.

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>
#include <vector>

#include "platform/physics/bullet/ChangeQueue.h"
#include "platform/physics/bullet/ColliderSlot.h"
#include "platform/physics/bullet/LayerRoster.h"
#include "platform/physics/bullet/Neighbours.h"
#include "platform/physics/bullet/ShapeCache.h"

namespace fw {
struct ProjectSettings;
}

namespace fw::detail {

/// Every collider record of one world and its Bullet side.
class ColliderSync {
 public:
  ColliderSync(btDiscreteDynamicsWorld& world, ChangeQueue& queue, const ProjectSettings& settings,
               Neighbours& neighbours);
  ~ColliderSync();
  ColliderSync(const ColliderSync&) = delete;
  ColliderSync& operator=(const ColliderSync&) = delete;

  /// A record for a collider joining the world; built at the next flush.
  ColliderSlot* Add(Collider& collider);
  /// The collider left (its contacts already ended): it leaves Bullet at the next flush.
  void Remove(ColliderSlot& slot);
  /// Compares the fields of a few colliders, in turn, with what Bullet was built from. Changes
  /// through the setters arrive at once (and placement and layer through the node); this finds
  /// fields written on a live collider, which then count late, and says so in the log.
  void SweepFields();
  /// Queues every collider to be built again (the layer matrix changed).
  void RebuildAll();
  /// Builds the queued colliders again (one pass of the world's flush).
  void RebuildQueued();
  /// Moves Bullet's copies of the colliders whose nodes moved.
  void FollowNodes();
  /// Drops the shapes replaced by the last flush.
  void ForgetRetired();
  /// Frees the records of colliders that left, once nothing refers to them.
  void FreeLeft();
  /// Takes every collider out of Bullet (the world is going away).
  void Clear();

  /// Every record, live or on its way out, in no particular order.
  const std::vector<std::unique_ptr<ColliderSlot>>& slots() const { return slots_; }
  size_t count() const { return live_; }
  /// The live colliders by layer.
  const LayerRoster& roster() const { return roster_; }

 private:
  void Refresh(ColliderSlot& slot);
  /// Lets go of a shape replaced by a rebuild.
  void Retire(BuiltShape&& old);
  void Detach(ColliderSlot& slot);
  void Attach(ColliderSlot& slot, BodySlot* body);
  void FollowOwnObject(ColliderSlot& slot);
  void FollowOnBody(ColliderSlot& slot);
  /// Sets the broadphase bounds of a static collider to hold every turn about its pivot.
  void BoundTurns(ColliderSlot& slot);
  /// Leaves Bullet until its node is placed within range again, saying so once.
  void TakeOut(ColliderSlot& slot);
  void Free(ColliderSlot& slot);

  btDiscreteDynamicsWorld& world_;
  ChangeQueue& queue_;
  const ProjectSettings& settings_;
  Neighbours& neighbours_;
  std::vector<std::unique_ptr<ColliderSlot>> slots_;
  std::vector<ColliderSlot*> left_;
  size_t live_ = 0;
  size_t sweep_ = 0;  // the next record SweepFields looks at
  uint64_t nextOrder_ = 1;
  // Old shapes stay until the flush that replaced them is over; triangle meshes wait in the
  // cache for a collider with the same mesh.
  std::vector<BuiltShape> retired_;
  ShapeCache shapes_;
  LayerRoster roster_;
};

}  // namespace fw::detail
