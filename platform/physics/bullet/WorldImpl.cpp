#include "platform/physics/bullet/WorldImpl.h"

#include "platform/assets/ProjectSettings.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsBody.h"

namespace fw::detail {
namespace {

// Bullet lets a body lie still for 2 s before it sleeps; settled debris would pay for its
// contacts all that while. Bullet keeps the figure in one global, the same for every world.
constexpr btScalar kStillSecondsBeforeSleep = 0.4f;
// A moving object's broadphase box reaches half its size ahead, so a steady mover refits its
// leaf (and meets the trees again) every few steps instead of every step.
constexpr btScalar kBoundsLookAhead = 1.0f;

}  // namespace

WorldImpl::WorldImpl(const ProjectSettings& settings)
    : settings_(settings),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      neighbours_(*world_),
      joints_(*world_, queue_),
      bodies_(*world_, queue_, settings, neighbours_, joints_),
      colliders_(*world_, queue_, settings, neighbours_),
      queries_(*world_, settings, colliders_.roster()),
      gravity_(settings.gravity),
      matrix_(settings.collisionMatrix) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  // Gravity is per body (some bodies ignore it).
  world_->setGravity(btVector3(0, 0, 0));
  // Static colliders rest; the world updates the bounds of the ones that move.
  world_->setForceUpdateAllAabbs(false);
  gDeactivationTime = kStillSecondsBeforeSleep;
  broadphase_->m_prediction = kBoundsLookAhead;
}

WorldImpl::~WorldImpl() {
  contacts_.Clear();
  // Constraints before their bodies, bodies before the colliders they carry.
  joints_.Clear();
  bodies_.Clear();
  colliders_.Clear();
}

// ---- Components joining and leaving -----------------------------------------------------------

ColliderSlot* WorldImpl::AddCollider(Collider& collider) {
  return colliders_.Add(collider);
}

void WorldImpl::RemoveCollider(ColliderSlot* slot) {
  contacts_.EndContactsOf(*slot);
  slot->collider = nullptr;
  slot->leaving = false;
  colliders_.Remove(*slot);
}

void WorldImpl::ColliderChanged(ColliderSlot* slot) {
  queue_.Rebuild(*slot);
}

BodySlot* WorldImpl::AddBody(PhysicsBody& body) {
  return bodies_.Add(body);
}

void WorldImpl::RemoveBody(BodySlot* slot) {
  bodies_.Remove(*slot);
}

JointSlot* WorldImpl::AddJoint(Joint& joint) {
  return joints_.Add(joint);
}

void WorldImpl::RemoveJoint(JointSlot* slot) {
  joints_.Remove(*slot);
}

btRigidBody* WorldImpl::Ready(BodySlot* slot) {
  if (!slot) return nullptr;
  if (Live(slot) && !slot->dirty) bodies_.Poll(*slot);
  Flush();
  return slot->inWorld ? slot->rigid.get() : nullptr;
}

// ---- The frame loop -----------------------------------------------------------------------------

void WorldImpl::Simulate(float fixedDeltaTime) {
  PollSettings();
  colliders_.SweepFields();
  bodies_.PollFields();
  joints_.PollFields();
  CatchUp(true);
  bodies_.PrepareStep();
  world_->stepSimulation(fixedDeltaTime, 0);
  bodies_.WriteBack();
  contacts_.Collect(*dispatcher_);
  colliders_.FreeLeft();
  bodies_.FreeLeft();
  joints_.FreeLeft();
}

void WorldImpl::DeliverContacts() {
  contacts_.Deliver();
}

void WorldImpl::CatchUpWithChanges(bool stepping) {
  Flush();
  colliders_.FollowNodes();
  bodies_.FollowNodes(stepping);
  // Following may have found colliders with a new body or scale, or bodies placed back.
  Flush();
}

void WorldImpl::Flush() {
  if (!queue_.rebuildsPending()) return;
  joints_.DropQueued();
  bodies_.DetachQueued();
  colliders_.RebuildQueued();
  bodies_.RebuildQueued();
  joints_.BuildQueued();
  colliders_.ForgetRetired();
  bodies_.ForgetRetired();
}

void WorldImpl::PollSettings() {
  if (settings_.collisionMatrix != matrix_) {
    matrix_ = settings_.collisionMatrix;
    colliders_.RebuildAll();
    bodies_.RebuildAll();
  }
  if (!(settings_.gravity == gravity_)) {
    gravity_ = settings_.gravity;
    bodies_.ApplyGravity();
  }
}

// ---- Queries ----------------------------------------------------------------------------------

bool WorldImpl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        LayerMask mask, QueryTriggers triggers, const Node* ignored,
                        RaycastHit* hit) {
  CatchUp(false);
  return queries_.Raycast(origin, direction, maxDistance, mask, triggers, ignored, hit);
}

void WorldImpl::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                           LayerMask mask, QueryTriggers triggers, std::vector<RaycastHit>& hits) {
  CatchUp(false);
  queries_.RaycastAll(origin, direction, maxDistance, mask, triggers, hits);
}

void WorldImpl::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                              QueryTriggers triggers, std::vector<Collider*>& results) {
  CatchUp(false);
  queries_.OverlapSphere(center, radius, mask, triggers, results);
}

void WorldImpl::DebugShapes(std::vector<DebugShape>& shapes) {
  CatchUp(false);
  queries_.DebugShapes(colliders_.slots(), shapes);
}

}  // namespace fw::detail
