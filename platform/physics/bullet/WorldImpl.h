#pragma once
// The Bullet side of PhysicsWorld: owns the Bullet world and, through its parts, the records of
// every collider, body and joint, and keeps Bullet in step with the components.
//
// Components and the watchers of their nodes only queue what changed; the changes reach Bullet
// in one pass at the next step, query or body call (a flush for what must be built again, then
// the moved nodes), so a burst of changes costs one rebuild and catching up costs what changed.
// Nothing Bullet holds is touched while its callbacks run; records are freed only between
// steps, once no contact refers to them.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/fields/LayerMask.h"
#include "platform/physics/DebugShape.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/bullet/BodySync.h"
#include "platform/physics/bullet/ChangeQueue.h"
#include "platform/physics/bullet/ColliderSync.h"
#include "platform/physics/bullet/ContactTracker.h"
#include "platform/physics/bullet/JointSync.h"
#include "platform/physics/bullet/MeshEdges.h"
#include "platform/physics/bullet/Neighbours.h"
#include "platform/physics/bullet/PairFilter.h"
#include "platform/physics/bullet/WorldQueries.h"

namespace fw {
struct ProjectSettings;
class Collider;
class PhysicsBody;
class Joint;
}  // namespace fw

namespace fw::detail {

/// Bullet's world and the parts that map the components onto it.
class WorldImpl {
 public:
  explicit WorldImpl(const ProjectSettings& settings);
  ~WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  // ---- Components joining and leaving (from OnEnable / OnDisable) ---------------------------

  ColliderSlot* AddCollider(Collider& collider);
  /// Ends the collider's contacts (its trigger exits run now) and drops it at the next flush.
  void RemoveCollider(ColliderSlot* slot);
  /// The collider's geometry changed.
  void ColliderChanged(ColliderSlot* slot);
  /// Null when the object already has a body (the second one is ignored).
  BodySlot* AddBody(PhysicsBody& body);
  void RemoveBody(BodySlot* slot);
  JointSlot* AddJoint(Joint& joint);
  void RemoveJoint(JointSlot* slot);

  /// Applies every pending rebuild (the body's own settings included) and returns the body's
  /// Bullet object, or null when the body is not simulated.
  btRigidBody* Ready(BodySlot* slot);

  // ---- The frame loop and queries ------------------------------------------------------------

  /// One world step; the contacts it made wait for DeliverContacts.
  void Simulate(float fixedDeltaTime);
  void DeliverContacts();
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
               QueryTriggers triggers, const Node* ignored, RaycastHit* hit);
  void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                  LayerMask mask, QueryTriggers triggers, std::vector<RaycastHit>& hits);
  void OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers,
                     std::vector<Collider*>& results);
  void DebugShapes(std::vector<DebugShape>& shapes);

  size_t colliderCount() const { return colliders_.count(); }
  size_t bodyCount() const { return bodies_.count(); }
  size_t jointCount() const { return joints_.count(); }

 private:
  /// What a query needs: queued rebuilds applied, moved nodes followed; `stepping` leaves the
  /// bounds of awake bodies to the step. Costs nothing when nothing changed.
  void CatchUp(bool stepping) {
    if (!queue_.empty()) CatchUpWithChanges(stepping);
  }
  void CatchUpWithChanges(bool stepping);
  /// Builds again what is queued, in the order Bullet needs: constraints go before the bodies
  /// they join, bodies before their colliders are built, colliders before their bodies are
  /// rebuilt, constraints last.
  void Flush();
  /// Notices changes of the project's gravity and layer matrix.
  void PollSettings();

  const ProjectSettings& settings_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  PairFilter filter_;
  MeshEdges meshEdges_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  // The parts below refer to the world and go before it.
  Neighbours neighbours_;
  ChangeQueue queue_;
  JointSync joints_;
  BodySync bodies_;
  ColliderSync colliders_;
  ContactTracker contacts_;
  WorldQueries queries_;

  Vector3 gravity_;
  std::array<uint32_t, kLayerCount> matrix_{};
};

}  // namespace fw::detail
