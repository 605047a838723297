#pragma once
// The bodies of the world: their records, their Bullet rigid bodies, and how bodies and nodes
// keep in step. A node moved by code teleports its body (a kinematic body travels there);
// after each step the bodies that moved write their placement back into their nodes, parents
// before children. A body whose placement or speed leaves the range of floats is taken out of
// the step, said once in the log, and comes back when code places its node again.

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/ChangeQueue.h"
#include "platform/physics/bullet/JointSync.h"
#include "platform/physics/bullet/Neighbours.h"

namespace fw {
struct ProjectSettings;
}

namespace fw::detail {

/// Every body record of one world and its rigid body.
class BodySync {
 public:
  BodySync(btDiscreteDynamicsWorld& world, ChangeQueue& queue, const ProjectSettings& settings,
           Neighbours& neighbours, JointSync& joints);
  ~BodySync();
  BodySync(const BodySync&) = delete;
  BodySync& operator=(const BodySync&) = delete;

  /// A record for a body joining the world, built at the next flush; null when its object
  /// has a body already (the second one is ignored). The colliders below it ride on it then.
  BodySlot* Add(PhysicsBody& body);
  /// The body left: it leaves Bullet at the next flush, and its colliders find another body
  /// or become static.
  void Remove(BodySlot& body);
  /// Compares every body's fields with what Bullet was built from (they count from the next
  /// step).
  void PollFields();
  /// The same for one body.
  void Poll(BodySlot& body);
  /// Queues every body to be built again (the layer matrix changed).
  void RebuildAll();
  /// Hands the project's gravity to every body again.
  void ApplyGravity();
  /// Takes the queued bodies that hold something out of Bullet (the second pass of the world's
  /// flush) and queues their colliders, which may ride on another body now.
  void DetachQueued();
  /// Builds the queued bodies again (the fourth pass).
  void RebuildQueued();
  /// Places the bodies whose nodes code moved; `stepping` leaves their bounds to the step.
  void FollowNodes(bool stepping);
  /// Right before a step: queued moves and pushes, the spin cap, the velocity before.
  void PrepareStep();
  /// Right after a step: the placement of every body that moved into its node.
  void WriteBack();
  /// Drops the shapes replaced by the last flush.
  void ForgetRetired();
  /// Frees the records of bodies that left, once nothing refers to them.
  void FreeLeft();
  /// Takes every body out of Bullet (the world is going away).
  void Clear();

  size_t count() const { return live_; }

 private:
  void Rebuild(BodySlot& body);
  void Detach(BodySlot& body);
  void ApplySettings(BodySlot& body);
  void ApplyLightSettings(BodySlot& body);
  void Place(BodySlot& body, const btTransform& pose, bool stepping);
  void ApplyQueuedPushes(BodySlot& body);
  void ClampSpin(BodySlot& body);
  void Write(BodySlot& body);
  /// Leaves the step until its node is placed again, saying so once.
  void TakeOut(BodySlot& body);
  /// Tells the records below `node` that its body `changed` came or went: the bodies below
  /// count the bodies above them again, and with `colliders` the colliders below that no
  /// nearer body holds are built again.
  void TellSubtree(const Node& node, const BodySlot& changed, bool colliders);
  void Free(BodySlot& body);

  btDiscreteDynamicsWorld& world_;
  ChangeQueue& queue_;
  const ProjectSettings& settings_;
  Neighbours& neighbours_;
  JointSync& joints_;
  std::vector<std::unique_ptr<BodySlot>> slots_;
  std::vector<BodySlot*> left_;
  size_t live_ = 0;
  uint64_t nextOrder_ = 1;
  // Old compounds stay until the flush that replaced them is over.
  std::vector<std::unique_ptr<btCompoundShape>> retired_;
  // Scratch kept between steps so that steps do not allocate.
  std::vector<BodySlot*> written_;
  std::vector<BodySlot*> nested_;
  std::vector<std::pair<const Node*, bool>> walk_;
};

}  // namespace fw::detail
