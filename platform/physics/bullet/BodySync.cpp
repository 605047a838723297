#include "platform/physics/bullet/BodySync.h"

#include <algorithm>

#include "platform/assets/ProjectSettings.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/bullet/BodyMath.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/ColliderSlot.h"
#include "platform/scene/SceneObject.h"

namespace fw::detail {
namespace {

// Bullet's defaults put slow bodies to sleep at 0.8 units per second; a body gliding with
// gravity off must keep going, so only nearly still bodies rest.
constexpr btScalar kSleepLinear = 0.05f;
constexpr btScalar kSleepAngular = 0.05f;
constexpr btScalar kFriction = 0.6f;
constexpr float kMinimumMass = 1e-7f;
// Swept collision uses a sphere a little smaller than the body's thinnest part.
constexpr btScalar kSweptShare = 0.9f;

int BodiesAbove(const Node& node) {
  int count = 0;
  for (const Node* n = node.parent(); n != nullptr; n = n->parent()) count += BodyOn(*n) ? 1 : 0;
  return count;
}

// Whether the body's motion can go into a step: speeds and pushes that are numbers in range.
bool Movable(const btRigidBody& rigid) {
  return InRange(rigid.getLinearVelocity()) && InRange(rigid.getAngularVelocity()) &&
         InRange(rigid.getTotalForce()) && InRange(rigid.getTotalTorque());
}

}  // namespace

BodySync::BodySync(btDiscreteDynamicsWorld& world, ChangeQueue& queue,
                   const ProjectSettings& settings, Neighbours& neighbours, JointSync& joints)
    : world_(world), queue_(queue), settings_(settings), neighbours_(neighbours), joints_(joints) {}

BodySync::~BodySync() {
  Clear();
}

BodySlot* BodySync::Add(PhysicsBody& component) {
  Node& node = component.node();
  if (BodyOn(node)) {
    LogWarning("PHYSICS: " + component.object().name() + " has two bodies; the second is ignored");
    return nullptr;
  }
  auto owned = std::make_unique<BodySlot>();
  BodySlot& body = *owned;
  body.body = &component;
  body.node = &node;
  body.queue = &queue_;
  body.order = nextOrder_++;
  body.index = slots_.size();
  slots_.push_back(std::move(owned));
  ++live_;
  node.AddWatcher(body);
  queue_.Rebuild(body);
  // The colliders below now ride on this body, unless a body nearer to them holds them.
  TellSubtree(node, body, true);
  return &body;
}

void BodySync::Remove(BodySlot& body) {
  body.node->RemoveWatcher(body);
  // Its own colliders are queued when it leaves Bullet; the bodies below count one fewer above.
  TellSubtree(*body.node, body, false);
  // The node may go right after this: nothing reads it from here on.
  body.node = nullptr;
  body.body = nullptr;
  --live_;
  left_.push_back(&body);
  queue_.Rebuild(body);
}

void BodySync::TellSubtree(const Node& top, const BodySlot& changed, bool colliders) {
  // Each entry says whether a body nearer than the changed one holds that part of the tree.
  walk_.assign(1, {&top, false});
  while (!walk_.empty()) {
    const auto [node, held] = walk_.back();
    walk_.pop_back();
    bool holds = held;
    for (NodeWatcher* w = node->firstWatcher(); w != nullptr; w = w->nextWatcher()) {
      if (auto* body = AsBodySlot(w); Live(body) && body != &changed) {
        body->depthStale = true;  // one body more or fewer above it
        queue_.Moved(*body);
        holds = true;
      }
    }
    for (NodeWatcher* w = node->firstWatcher(); w != nullptr && colliders && !holds;
         w = w->nextWatcher()) {
      if (auto* collider = AsColliderSlot(w); Live(collider)) {
        queue_.Rebuild(*collider);
      }
    }
    for (const Node* child : node->children()) walk_.push_back({child, holds});
  }
}

void BodySync::PollFields() {
  for (const auto& body : slots_) {
    if (Live(body.get()) && !body->dirty) Poll(*body);
  }
}

void BodySync::Poll(BodySlot& body) {
  const PhysicsBody& b = *body.body;
  const BodySettings& a = body.applied;
  if (b.isKinematic != a.kinematic || b.mass != a.mass ||
      b.continuousCollision != a.continuousCollision) {
    queue_.Rebuild(body);
    return;
  }
  if (body.rigid && (b.drag != a.drag || b.angularDrag != a.angularDrag ||
                     b.useGravity != a.useGravity || b.constraints != a.constraints)) {
    ApplyLightSettings(body);
  }
}

void BodySync::RebuildAll() {
  for (const auto& body : slots_) {
    if (Live(body.get())) queue_.Rebuild(*body);
  }
}

void BodySync::ApplyGravity() {
  for (const auto& body : slots_) {
    if (Live(body.get()) && body->rigid) ApplyLightSettings(*body);
  }
}

void BodySync::DetachQueued() {
  for (BodySlot* body : queue_.bodiesHolding) {
    Detach(*body);
    for (ColliderSlot* slot : body->colliders) queue_.Rebuild(*slot);
  }
  queue_.bodiesHolding.clear();
}

void BodySync::RebuildQueued() {
  std::vector<BodySlot*>& queued = queue_.bodies;
  // In enable order, so Bullet gets bodies in the same order run after run.
  SortByOrder(queued);
  for (BodySlot* body : queued) Rebuild(*body);
  queued.clear();
  queue_.bodiesHolding.clear();  // bodies queued since DetachQueued were let go of just now
}

void BodySync::Rebuild(BodySlot& body) {
  Detach(body);
  body.dirty = false;
  if (!body.body) return;
  PhysicsBody& component = *body.body;
  const btTransform pose = NodePose(*body.node);
  body.bodiesAbove = BodiesAbove(*body.node);
  body.depthStale = false;

  // The solid colliders as placed on the body.
  uint32_t group = 0;
  uint32_t mask = 0;
  btScalar innerRadius = BT_LARGE_FLOAT;
  int solid = 0;
  ColliderSlot* first = nullptr;
  for (ColliderSlot* slot : body.colliders) {
    slot->childIndex = -1;
    if (!slot->geometry.shape || slot->trigger) continue;
    slot->local = pose.inverseTimes(ColliderPose(*slot));
    if (!InRange(slot->local)) continue;
    slot->childIndex = solid++;
    if (!first) first = slot;
    group |= slot->layerBit;
    mask |= slot->collisionMask;
    innerRadius = std::min(innerRadius, btScalar(slot->geometry.innerRadius));
  }
  if (body.compound) retired_.push_back(std::move(body.compound));
  // A lone collider at the origin is used as it is, so that Bullet can sweep it.
  body.single =
      solid == 1 && !PosesDiffer(first->local, btTransform::getIdentity()) ? first : nullptr;
  if (!body.single) {
    body.compound = std::make_unique<btCompoundShape>(true, solid);
    for (ColliderSlot* slot : body.colliders) {
      if (slot->childIndex >= 0)
        body.compound->addChildShape(slot->local, slot->geometry.shape.get());
    }
  }
  if (group == 0) {
    const int layer = component.object().layer();
    group = LayerMask::Of(layer).value;
    mask = settings_.CollisionMaskOf(layer).value;
  }
  btCollisionShape* shape = body.single ? body.single->geometry.shape.get()
                                        : static_cast<btCollisionShape*>(body.compound.get());
  if (!body.rigid) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape);
    info.m_friction = kFriction;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(static_cast<BulletOwner*>(&body));  // what OwnerOf reads
    body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.rigid->setSleepingThresholds(kSleepLinear, kSleepAngular);
  } else {
    body.rigid->setCollisionShape(shape);
  }
  body.syncedVersion = body.node->version();
  if (!InRange(pose)) {
    TakeOut(body);
    return;
  }
  if (std::exchange(body.outOfRange, false)) {
    // Back from out of range: whatever it carried then is gone.
    body.rigid->setLinearVelocity(btVector3(0, 0, 0));
    body.rigid->setAngularVelocity(btVector3(0, 0, 0));
    body.rigid->clearForces();
  }
  ApplySettings(body);
  const bool sweeps = component.continuousCollision && !component.isKinematic &&
                      innerRadius < BT_LARGE_FLOAT && innerRadius > 0;
  body.rigid->setCcdMotionThreshold(sweeps ? innerRadius : 0);
  body.rigid->setCcdSweptSphereRadius(sweeps ? innerRadius * kSweptShare : 0);
  body.rigid->setCenterOfMassTransform(pose);
  world_.addRigidBody(body.rigid.get(), static_cast<int>(group), static_cast<int>(mask));
  body.inWorld = true;
  body.rigid->activate(true);
}

void BodySync::Detach(BodySlot& body) {
  // The next build looks the bodies up again; until then no constraint holds this one.
  while (!body.joints.empty()) {
    JointSlot& joint = *body.joints.back();
    joints_.Drop(joint);
    queue_.Rebuild(joint);
  }
  if (body.inWorld) {
    neighbours_.WakeAround(*body.rigid);
    world_.removeRigidBody(body.rigid.get());
  }
  body.inWorld = false;
}

void BodySync::ApplySettings(BodySlot& body) {
  const PhysicsBody& component = *body.body;
  btRigidBody& rigid = *body.rigid;
  const btScalar mass = std::max(component.mass, kMinimumMass);
  body.inertia = body.single ? ShapeInertia(*body.single->geometry.shape, mass)
                             : CompoundInertia(*body.compound, mass);
  if (component.isKinematic) {
    rigid.setMassProps(0, btVector3(0, 0, 0));
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setMassProps(mass, body.inertia);
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.setDeactivationTime(0);
  }
  rigid.updateInertiaTensor();
  body.applied.mass = component.mass;
  body.applied.kinematic = component.isKinematic;
  body.applied.continuousCollision = component.continuousCollision;
  ApplyLightSettings(body);
}

void BodySync::ApplyLightSettings(BodySlot& body) {
  const PhysicsBody& component = *body.body;
  btRigidBody& rigid = *body.rigid;
  rigid.setDamping(DampingOfDrag(component.drag), DampingOfDrag(component.angularDrag));
  rigid.setGravity(component.useGravity ? ToBt(settings_.gravity) : btVector3(0, 0, 0));
  const btVector3 linear = LinearFactor(component.constraints);
  const btVector3 angular = AngularFactor(component.constraints);
  rigid.setLinearFactor(linear);
  rigid.setAngularFactor(angular);
  // Bullet integrates velocity as it is: a frozen axis must not keep any.
  rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
  rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
  rigid.activate(true);
  body.applied.drag = component.drag;
  body.applied.angularDrag = component.angularDrag;
  body.applied.useGravity = component.useGravity;
  body.applied.constraints = component.constraints;
}

void BodySync::FollowNodes(bool stepping) {
  std::vector<BodySlot*>& moved = queue_.movedBodies;
  for (BodySlot* queued : moved) {
    BodySlot& body = *queued;
    body.moved = false;
    if (!Live(&body)) continue;
    if (std::exchange(body.depthStale, false)) body.bodiesAbove = BodiesAbove(*body.node);
    if (body.dirty) continue;  // a rebuild places it anyway
    const uint64_t version = body.node->version();
    if (version == body.syncedVersion) continue;
    body.syncedVersion = version;
    if (body.outOfRange) {
      queue_.Rebuild(body);  // placed again: back into the step
    } else if (body.inWorld) {
      Place(body, NodePose(*body.node), stepping);
    }
  }
  moved.clear();
}

void BodySync::Place(BodySlot& body, const btTransform& pose, bool stepping) {
  if (!InRange(pose)) {
    TakeOut(body);
    return;
  }
  btRigidBody& rigid = *body.rigid;
  // Moved by code: a dynamic body is placed there, a kinematic one travels there. What rested
  // on it where it was wakes.
  neighbours_.WakeAround(rigid);
  if (body.applied.kinematic) {
    rigid.setWorldTransform(pose);
  } else {
    rigid.setCenterOfMassTransform(pose);
    rigid.activate(true);
  }
  // The step updates the bounds of every awake body itself.
  if (!stepping) world_.updateSingleAabb(&rigid);
}

void BodySync::PrepareStep() {
  for (const auto& owned : slots_) {
    BodySlot& body = *owned;
    if (!Live(&body) || !body.inWorld) continue;
    btRigidBody& rigid = *body.rigid;
    if (body.hasMovePosition || body.hasMoveRotation) {
      btTransform target = rigid.getWorldTransform();
      if (body.hasMovePosition) target.setOrigin(ToBt(body.movePosition));
      if (body.hasMoveRotation) target.setRotation(ToBt(body.moveRotation));
      body.hasMovePosition = false;
      body.hasMoveRotation = false;
      if (!InRange(target)) {
        TakeOut(body);
        continue;
      }
      if (body.applied.kinematic) {
        rigid.setWorldTransform(target);
      } else {
        rigid.setCenterOfMassTransform(target);
        rigid.activate(true);
      }
      body.movedThisStep = true;
    }
    ApplyQueuedPushes(body);
    if (!body.applied.kinematic) {
      ClampSpin(body);
      if (!Movable(rigid)) {
        TakeOut(body);
        continue;
      }
    }
    body.velocityBeforeStep = rigid.getLinearVelocity();
  }
}

void BodySync::ApplyQueuedPushes(BodySlot& body) {
  if (!body.hasQueuedPush) return;
  btRigidBody& rigid = *body.rigid;
  if (!body.applied.kinematic) {
    rigid.applyCentralImpulse(body.queuedImpulse);
    rigid.setLinearVelocity(rigid.getLinearVelocity() +
                            body.queuedVelocityChange * rigid.getLinearFactor());
    rigid.applyTorqueImpulse(body.queuedTorqueImpulse);
    rigid.setAngularVelocity(rigid.getAngularVelocity() +
                             body.queuedSpinChange * rigid.getAngularFactor());
    rigid.activate(true);
  }
  body.queuedImpulse.setZero();
  body.queuedVelocityChange.setZero();
  body.queuedTorqueImpulse.setZero();
  body.queuedSpinChange.setZero();
  body.hasQueuedPush = false;
}

void BodySync::ClampSpin(BodySlot& body) {
  const btScalar limit = body.body->maxAngularVelocity;
  const btVector3 spin = body.rigid->getAngularVelocity();
  if (limit >= 0 && spin.length2() > limit * limit) {
    body.rigid->setAngularVelocity(spin * (limit / spin.length()));
  }
}

void BodySync::WriteBack() {
  written_.clear();
  nested_.clear();
  for (const auto& owned : slots_) {
    BodySlot& body = *owned;
    if (!Live(&body) || !body.inWorld) continue;
    const btRigidBody& rigid = *body.rigid;
    const bool kinematic = body.applied.kinematic;
    // Bullet stops simulating a body whose bounds overflow; that is out of range too.
    const bool overflowed = rigid.getActivationState() == DISABLE_SIMULATION;
    const bool moved = overflowed || (kinematic ? body.movedThisStep : rigid.isActive());
    body.movedThisStep = false;
    if (!moved) continue;
    if (overflowed || !InRange(rigid.getWorldTransform()) || (!kinematic && !Movable(rigid))) {
      TakeOut(body);
      continue;
    }
    if (body.bodiesAbove > 0) {
      nested_.push_back(&body);
    } else {
      Write(body);
    }
  }
  // A body under another body goes after it, or the parent's write would move it again.
  if (!nested_.empty()) {
    std::stable_sort(nested_.begin(), nested_.end(), [](const BodySlot* a, const BodySlot* b) {
      return a->bodiesAbove < b->bodiesAbove;
    });
    for (BodySlot* body : nested_) Write(*body);
  }
  // Parents were written before children, so every version is final now.
  for (BodySlot* body : written_) {
    body->syncedVersion = body->node->version();
    for (ColliderSlot* slot : body->colliders) {
      if (!Live(slot)) continue;
      slot->seenVersion = slot->node->version();
      if (slot->inWorld) {
        slot->object->setWorldTransform(ColliderPose(*slot));
        world_.updateSingleAabb(slot->object.get());
      }
    }
  }
}

void BodySync::Write(BodySlot& body) {
  if (!body.applied.kinematic) ClampSpin(body);
  const btTransform& pose = body.rigid->getWorldTransform();
  queue_.writing = &body;
  body.node->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
  queue_.writing = nullptr;
  written_.push_back(&body);
}

void BodySync::TakeOut(BodySlot& body) {
  if (!body.outOfRange) {
    LogWarning("PHYSICS: \"" + body.body->object().name() +
               "\" left the simulation: its placement or speed went out of range (not a "
               "number, or beyond 1e18); it stays out until its node is placed again");
  }
  Detach(body);
  body.outOfRange = true;
}

void BodySync::ForgetRetired() {
  retired_.clear();
}

void BodySync::FreeLeft() {
  if (left_.empty()) return;
  std::erase_if(left_, [this](BodySlot* body) {
    if (body->dirty || body->moved || body->inWorld || !body->colliders.empty()) return false;
    Free(*body);
    return true;
  });
}

void BodySync::Free(BodySlot& body) {
  const size_t index = body.index;
  if (index + 1 != slots_.size()) {
    slots_[index] = std::move(slots_.back());
    slots_[index]->index = index;
  }
  slots_.pop_back();
}

void BodySync::Clear() {
  for (const auto& owned : slots_) {
    BodySlot& body = *owned;
    if (body.inWorld) world_.removeRigidBody(body.rigid.get());
    body.inWorld = false;
    if (Node* node = body.watchedNode()) node->RemoveWatcher(body);
  }
}

}  // namespace fw::detail
