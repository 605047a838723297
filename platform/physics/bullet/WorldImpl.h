#pragma once
// The Bullet side of PhysicsWorld: owns the Bullet world and the records of every collider,
// body and joint, and keeps Bullet in step with the components.
//
// Components only mark their records; the changes reach Bullet in one pass (Flush) at the next
// step, query or body operation, so a burst of changes inside one frame or one callback costs
// one rebuild, and nothing Bullet holds is touched while callbacks run. Records are freed only
// between steps, once no contact refers to them.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/fields/LayerMask.h"
#include "platform/physics/DebugShape.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/ColliderSlot.h"
#include "platform/physics/bullet/ContactTracker.h"
#include "platform/physics/bullet/JointSlot.h"
#include "platform/physics/bullet/PairFilter.h"
#include "platform/physics/bullet/Queries.h"

namespace fw {
struct ProjectSettings;
class Collider;
class PhysicsBody;
class Joint;
class Node;
}  // namespace fw

namespace fw::detail {

/// Bullet's world and the records that map the components onto it.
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

  /// Applies every pending change (the body's own settings included) and returns the body's
  /// Bullet object, or null when the body is not simulated.
  btRigidBody* Ready(BodySlot* slot);

  // ---- The frame loop and queries ------------------------------------------------------------

  /// One world step; the contacts it made wait for DeliverContacts.
  void Simulate(float fixedDeltaTime);
  void DeliverContacts();
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
               QueryTriggers triggers, RaycastHit* hit);
  void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                  LayerMask mask, QueryTriggers triggers, std::vector<RaycastHit>& hits);
  void OverlapSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggers triggers,
                     std::vector<Collider*>& results);
  void DebugShapes(std::vector<DebugShape>& shapes);

  size_t colliderCount() const;
  size_t bodyCount() const;
  size_t jointCount() const;

 private:
  /// What a query needs: pending changes applied, moved nodes synced.
  void CatchUp();
  /// Notices changes made by writing fields or moving nodes; `full` also compares settings,
  /// shapes, bodies and joints (once per step).
  void Poll(bool full);
  void PollBody(BodySlot& body);
  void PollJoint(JointSlot& joint);
  void Flush();
  void RefreshCollider(ColliderSlot& slot);
  void DetachCollider(ColliderSlot& slot);
  void AttachCollider(ColliderSlot& slot, BodySlot* body);
  void RebuildBody(BodySlot& body);
  void DetachBody(BodySlot& body);
  void ApplySettings(BodySlot& body);
  void ApplyLightSettings(BodySlot& body);
  void BuildJoint(JointSlot& joint);
  void DropConstraint(JointSlot& joint);
  void SortBodies();
  /// Moves Bullet to nodes moved by code; `stepping` also applies queued moves.
  void SyncTransforms(bool stepping);
  void WriteBack();
  void FreeLeftSlots();
  void RebuildWatch();
  void PollCollider(ColliderSlot& slot, bool full);
  void Mark(ColliderSlot& slot);
  void Mark(BodySlot& body);
  BodySlot* FindBody(const Node& node) const;
  BodySlot* BodyOn(const Node& node) const;
  btTransform ColliderPose(const ColliderSlot& slot) const;
  void ClampSpin(BodySlot& body);
  /// Applies the impulses and velocity changes queued on the body since the last step.
  void ApplyQueuedPushes(BodySlot& body);
  QueryFilter FilterOf(LayerMask mask, QueryTriggers triggers) const;
  /// The ray's ends, clipped to the world's bounds; false for an empty ray.
  bool RaySpan(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from,
               btVector3& to, float& length) const;
  RaycastHit ToHit(const RayHitRecord& record, const btVector3& from, const btVector3& to,
                   float length) const;

  const ProjectSettings& settings_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  PairFilter filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  ContactTracker contacts_;

  std::vector<std::unique_ptr<ColliderSlot>> colliders_;
  std::vector<std::unique_ptr<BodySlot>> bodies_;  // parents before children
  std::vector<std::unique_ptr<JointSlot>> joints_;
  std::unordered_map<const Node*, BodySlot*> bodyByNode_;

  // What polling compares, packed so a query touches one object per collider: the object's
  // node version and layer as last seen. A difference sends the poll to the slot itself.
  struct Watch {
    SceneObject* object;
    ColliderSlot* slot;
    uint64_t version;
    int layer;
  };
  std::vector<Watch> watch_;
  bool watchStale_ = false;
  /// Colliders whose Bullet placement must follow their node at the next sync.
  std::vector<ColliderSlot*> moved_;

  // Old shapes stay until the flush that replaced them is over.
  std::vector<BuiltShape> retiredShapes_;
  std::vector<std::unique_ptr<btCompoundShape>> retiredCompounds_;

  bool dirty_ = false;
  bool bodyOrderStale_ = false;
  uint64_t nextOrder_ = 1;
  uint64_t queryMark_ = 0;
  Vector3 gravity_;
  std::array<uint32_t, kLayerCount> matrix_{};

  // Scratch kept between calls so steps and queries do not allocate.
  std::unique_ptr<btSphereShape> probeShape_;
  std::unique_ptr<btCollisionObject> probe_;
  std::vector<RayHitRecord> rayHits_;
  std::vector<ColliderSlot*> overlaps_;
  std::vector<BodySlot*> written_;
};

}  // namespace fw::detail
