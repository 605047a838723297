#include "platform/physics/bullet/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/ProjectSettings.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/bullet/BodyMath.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/JointBuilder.h"
#include "platform/physics/bullet/ShapeFactory.h"
#include "platform/scene/SceneObject.h"

namespace fw::detail {
namespace {

int DepthOf(const Node& node) {
  int depth = 0;
  for (const Node* n = node.parent(); n != nullptr; n = n->parent()) ++depth;
  return depth;
}

// Bullet's defaults put slow bodies to sleep at 0.8 units per second; a body gliding with
// gravity off must keep going, so only nearly still bodies rest.
constexpr btScalar kSleepLinear = 0.05f;
constexpr btScalar kSleepAngular = 0.05f;
constexpr btScalar kFriction = 0.6f;
constexpr float kMinimumMass = 1e-7f;
// Swept collision uses a sphere a little smaller than the body's thinnest part.
constexpr btScalar kSweptShare = 0.9f;
constexpr btScalar kMinimumProbeRadius = 1e-4f;

}  // namespace

WorldImpl::WorldImpl(const ProjectSettings& settings)
    : settings_(settings),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      gravity_(settings.gravity),
      matrix_(settings.collisionMatrix),
      probeShape_(std::make_unique<btSphereShape>(1.0f)),
      probe_(std::make_unique<btCollisionObject>()) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  // Gravity is per body (some bodies ignore it).
  world_->setGravity(btVector3(0, 0, 0));
  // Static colliders rest; the world updates the bounds of the ones that move.
  world_->setForceUpdateAllAabbs(false);
  probe_->setCollisionShape(probeShape_.get());
}

WorldImpl::~WorldImpl() {
  contacts_.Clear();
  for (auto& joint : joints_) DropConstraint(*joint);
  for (auto& body : bodies_) DetachBody(*body);
  for (auto& slot : colliders_) {
    if (slot->inWorld) world_->removeCollisionObject(slot->object.get());
    slot->inWorld = false;
  }
}

// ---- Components joining and leaving -----------------------------------------------------------

ColliderSlot* WorldImpl::AddCollider(Collider& collider) {
  auto slot = std::make_unique<ColliderSlot>();
  slot->collider = &collider;
  slot->owner = &collider.object();
  slot->order = nextOrder_++;
  colliders_.push_back(std::move(slot));
  dirty_ = true;
  watchStale_ = true;
  return colliders_.back().get();
}

void WorldImpl::RemoveCollider(ColliderSlot* slot) {
  contacts_.EndContactsOf(*slot);
  slot->collider = nullptr;
  slot->leaving = false;
  watchStale_ = true;
  Mark(*slot);
}

void WorldImpl::ColliderChanged(ColliderSlot* slot) {
  Mark(*slot);
}

BodySlot* WorldImpl::AddBody(PhysicsBody& body) {
  const Node* node = &body.node();
  if (bodyByNode_.count(node) != 0) {
    LogWarning("PHYSICS: " + body.object().name() + " has two bodies; the second is ignored");
    return nullptr;
  }
  auto slot = std::make_unique<BodySlot>();
  slot->body = &body;
  slot->node = &body.node();
  bodyByNode_[node] = slot.get();
  bodies_.push_back(std::move(slot));
  bodyOrderStale_ = true;
  dirty_ = true;
  // The colliders below now ride on this body.
  for (auto& collider : colliders_) {
    if (Live(collider.get()) && collider->owner->node().IsChildOf(*node)) Mark(*collider);
  }
  return bodies_.back().get();
}

void WorldImpl::RemoveBody(BodySlot* slot) {
  bodyByNode_.erase(slot->node);
  slot->body = nullptr;
  bodyOrderStale_ = true;
  Mark(*slot);
}

JointSlot* WorldImpl::AddJoint(Joint& joint) {
  auto slot = std::make_unique<JointSlot>();
  slot->joint = &joint;
  joints_.push_back(std::move(slot));
  dirty_ = true;
  return joints_.back().get();
}

void WorldImpl::RemoveJoint(JointSlot* slot) {
  slot->joint = nullptr;
  slot->dirty = true;
  dirty_ = true;
}

btRigidBody* WorldImpl::Ready(BodySlot* slot) {
  if (!slot) return nullptr;
  if (!slot->dirty) PollBody(*slot);
  Flush();
  return slot->inWorld ? slot->rigid.get() : nullptr;
}

// ---- The frame loop -----------------------------------------------------------------------------

void WorldImpl::Simulate(float fixedDeltaTime) {
  Poll(true);
  Flush();
  SyncTransforms(true);
  if (bodyOrderStale_) SortBodies();
  world_->stepSimulation(fixedDeltaTime, 0);
  WriteBack();
  contacts_.Collect(*dispatcher_);
  FreeLeftSlots();
}

void WorldImpl::DeliverContacts() {
  contacts_.Deliver();
}

void WorldImpl::CatchUp() {
  Poll(false);
  Flush();
  SyncTransforms(false);
}

void WorldImpl::Poll(bool full) {
  if (full) {
    if (settings_.collisionMatrix != matrix_) {
      matrix_ = settings_.collisionMatrix;
      for (auto& slot : colliders_) Mark(*slot);
      for (auto& body : bodies_) Mark(*body);
    }
    if (!(settings_.gravity == gravity_)) {
      gravity_ = settings_.gravity;
      for (auto& body : bodies_) {
        if (Live(body.get()) && body->rigid) ApplyLightSettings(*body);
      }
    }
    for (auto& body : bodies_) {
      if (Live(body.get()) && !body->dirty) PollBody(*body);
    }
    for (auto& joint : joints_) {
      if (joint->joint && !joint->dirty) PollJoint(*joint);
    }
  }
  if (watchStale_) RebuildWatch();
  for (Watch& watch : watch_) {
    const uint64_t version = watch.object->node().version();
    const int layer = watch.object->layer();
    if (!full && version == watch.version && layer == watch.layer) continue;
    watch.version = version;
    watch.layer = layer;
    if (Live(watch.slot) && !watch.slot->dirty) PollCollider(*watch.slot, full);
  }
}

void WorldImpl::RebuildWatch() {
  watchStale_ = false;
  watch_.clear();
  for (auto& slot : colliders_) {
    if (Live(slot.get()))
      watch_.push_back({slot->owner, slot.get(), slot->seenVersion, slot->layer});
  }
}

void WorldImpl::PollCollider(ColliderSlot& slot, bool full) {
  const Collider& collider = *slot.collider;
  const Node& node = slot.owner->node();
  if (node.version() != slot.seenVersion) {
    slot.seenVersion = node.version();
    if (!slot.moved) moved_.push_back(&slot);
    slot.moved = true;
    // A move may also be a new parent (another body) or a new scale.
    if (FindBody(node) != slot.body || !(node.lossyScale() == slot.scale)) Mark(slot);
  }
  if (slot.owner->layer() != slot.layer) Mark(slot);
  if (full && (collider.isTrigger != slot.trigger || !(collider.center == slot.center) ||
               !(collider.shape() == slot.built))) {
    Mark(slot);
  }
}

void WorldImpl::PollBody(BodySlot& body) {
  const PhysicsBody& b = *body.body;
  const BodySettings& a = body.applied;
  if (b.isKinematic != a.kinematic || b.mass != a.mass ||
      b.continuousCollision != a.continuousCollision || b.object().layer() != a.layer) {
    Mark(body);
    return;
  }
  if (b.drag != a.drag || b.angularDrag != a.angularDrag || b.useGravity != a.useGravity ||
      b.constraints != a.constraints) {
    ApplyLightSettings(body);
  }
}

void WorldImpl::PollJoint(JointSlot& slot) {
  Joint& joint = *slot.joint;
  PhysicsBody* connected = joint.connectedBody.Get();
  const BodySlot* connectedSlot = connected ? connected->slot_ : nullptr;
  if (!slot.constraint || BodyOn(joint.node()) != slot.own || connected != slot.connectedBody ||
      connectedSlot != slot.connected) {
    slot.dirty = true;
    dirty_ = true;
    return;
  }
  if (auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    if (!(hinge->axis == slot.axis)) {
      slot.dirty = true;
      dirty_ = true;
      return;
    }
    if (hinge->useLimits != slot.useLimits || hinge->limits.min != slot.minLimit ||
        hinge->limits.max != slot.maxLimit) {
      UpdateLimits(joint, *slot.constraint);
      slot.useLimits = hinge->useLimits;
      slot.minLimit = hinge->limits.min;
      slot.maxLimit = hinge->limits.max;
    }
  }
  if (!(joint.anchor == slot.anchor) || !(joint.connectedAnchor == slot.connectedAnchor)) {
    const JointBodies bodies{slot.own->rigid.get(), slot.own->node,
                             slot.connected ? slot.connected->rigid.get() : nullptr,
                             slot.connected ? slot.connected->node : nullptr};
    UpdateAnchors(joint, *slot.constraint, bodies);
    slot.anchor = joint.anchor;
    slot.connectedAnchor = joint.connectedAnchor;
    slot.own->rigid->activate(true);
  }
}

void WorldImpl::Flush() {
  if (!dirty_) return;
  // Constraints go before the bodies they join. Each pass handles what the earlier ones mark.
  for (auto& joint : joints_) {
    if (!joint->joint || joint->dirty) DropConstraint(*joint);
  }
  for (auto& body : bodies_) {
    if (!body->dirty) continue;
    DetachBody(*body);
    for (ColliderSlot* slot : body->colliders) slot->dirty = true;
  }
  for (auto& slot : colliders_) {
    if (slot->dirty) RefreshCollider(*slot);
  }
  for (auto& body : bodies_) {
    if (body->dirty) RebuildBody(*body);
  }
  for (auto& joint : joints_) {
    if (joint->joint && !joint->constraint) BuildJoint(*joint);
  }
  if (bodyOrderStale_) SortBodies();
  retiredShapes_.clear();
  retiredCompounds_.clear();
  dirty_ = false;
}

void WorldImpl::RefreshCollider(ColliderSlot& slot) {
  slot.dirty = false;
  DetachCollider(slot);
  if (!slot.collider) return;
  const Collider& collider = *slot.collider;
  const Node& node = slot.owner->node();
  BodySlot* body = FindBody(node);
  const ColliderShape shape = collider.shape();
  // A mesh moves with a body as its convex hull: triangle meshes only collide when static.
  const bool convex = shape.convex || body != nullptr;
  const Vector3 scale = node.lossyScale();
  if (!slot.geometry.shape || !(shape == slot.built) || convex != slot.builtConvex ||
      !(scale == slot.scale)) {
    retiredShapes_.push_back(std::move(slot.geometry));
    slot.geometry = BuildShape(shape, scale, convex);
    if (slot.geometry.shape) slot.geometry.shape->setUserPointer(&slot);
    slot.built = shape;
    slot.builtConvex = convex;
    slot.scale = scale;
  }
  slot.trigger = collider.isTrigger;
  slot.center = collider.center;
  slot.layer = slot.owner->layer();
  slot.layerBit = LayerMask::Of(slot.layer).value;
  slot.collisionMask = settings_.CollisionMaskOf(slot.layer).value;
  slot.seenVersion = node.version();
  slot.moved = false;
  AttachCollider(slot, body);
}

void WorldImpl::DetachCollider(ColliderSlot& slot) {
  if (slot.inWorld) world_->removeCollisionObject(slot.object.get());
  slot.inWorld = false;
  slot.object.reset();
  if (slot.body) {
    std::erase(slot.body->colliders, &slot);
    if (slot.childIndex >= 0) Mark(*slot.body);
  }
  slot.body = nullptr;
  slot.childIndex = -1;
}

void WorldImpl::AttachCollider(ColliderSlot& slot, BodySlot* body) {
  slot.body = body;
  if (body) body->colliders.push_back(&slot);
  if (!slot.geometry.shape) return;
  if (body && !slot.trigger) {
    Mark(*body);  // joins the compound when the body is rebuilt
    return;
  }
  // Static colliders and triggers riding on a body have Bullet objects of their own.
  slot.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *slot.object;
  object.setCollisionShape(slot.geometry.shape.get());
  object.setUserPointer(&slot);
  object.setFriction(kFriction);
  int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (slot.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  // A static object rests until moved; a rider stays awake to notice what it passes.
  object.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object.setWorldTransform(ColliderPose(slot));
  world_->addCollisionObject(&object, static_cast<int>(slot.layerBit),
                             static_cast<int>(slot.collisionMask));
  slot.inWorld = true;
}

void WorldImpl::RebuildBody(BodySlot& body) {
  DetachBody(body);
  body.dirty = false;
  if (!body.body) return;
  PhysicsBody& component = *body.body;
  const btTransform pose = NodePose(component.node());
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders.size()));
  uint32_t group = 0;
  uint32_t mask = 0;
  btScalar innerRadius = BT_LARGE_FLOAT;
  for (ColliderSlot* slot : body.colliders) {
    slot->childIndex = -1;
    if (!slot->geometry.shape || slot->trigger) continue;
    slot->local = pose.inverseTimes(ColliderPose(*slot));
    slot->childIndex = compound->getNumChildShapes();
    compound->addChildShape(slot->local, slot->geometry.shape.get());
    group |= slot->layerBit;
    mask |= slot->collisionMask;
    innerRadius = std::min(innerRadius, btScalar(slot->geometry.innerRadius));
  }
  // A lone collider at the origin is used as it is, so that Bullet can sweep it.
  body.single = nullptr;
  if (compound->getNumChildShapes() == 1 &&
      !PosesDiffer(compound->getChildTransform(0), btTransform::getIdentity())) {
    body.single = SlotOfShape(compound->getChildShape(0));
  }
  const int layer = component.object().layer();
  if (group == 0) {
    group = LayerMask::Of(layer).value;
    mask = settings_.CollisionMaskOf(layer).value;
  }
  if (body.compound) retiredCompounds_.push_back(std::move(body.compound));
  body.compound = std::move(compound);
  btCollisionShape* shape = body.single ? body.single->geometry.shape.get()
                                        : static_cast<btCollisionShape*>(body.compound.get());
  if (!body.rigid) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape);
    info.m_friction = kFriction;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.rigid->setSleepingThresholds(kSleepLinear, kSleepAngular);
  } else {
    body.rigid->setCollisionShape(shape);
  }
  body.applied.layer = layer;
  ApplySettings(body);
  const bool sweeps = component.continuousCollision && !component.isKinematic &&
                      innerRadius < BT_LARGE_FLOAT && innerRadius > 0;
  body.rigid->setCcdMotionThreshold(sweeps ? innerRadius : 0);
  body.rigid->setCcdSweptSphereRadius(sweeps ? innerRadius * kSweptShare : 0);
  body.rigid->setCenterOfMassTransform(pose);
  body.syncedVersion = component.node().version();
  world_->addRigidBody(body.rigid.get(), static_cast<int>(group), static_cast<int>(mask));
  body.inWorld = true;
  body.rigid->activate(true);
}

void WorldImpl::DetachBody(BodySlot& body) {
  for (auto& joint : joints_) {
    if (joint->own != &body && joint->connected != &body) continue;
    DropConstraint(*joint);
    // The next build looks the bodies up again; until then nothing may point at this one.
    if (joint->own == &body) joint->own = nullptr;
    if (joint->connected == &body) joint->connected = nullptr;
    joint->dirty = true;
  }
  if (body.inWorld) world_->removeRigidBody(body.rigid.get());
  body.inWorld = false;
}

void WorldImpl::ApplySettings(BodySlot& body) {
  const PhysicsBody& component = *body.body;
  btRigidBody& rigid = *body.rigid;
  const btScalar mass = std::max(component.mass, kMinimumMass);
  body.inertia = CompoundInertia(*body.compound, mass);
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

void WorldImpl::ApplyLightSettings(BodySlot& body) {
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

void WorldImpl::BuildJoint(JointSlot& slot) {
  slot.dirty = false;
  Joint& joint = *slot.joint;
  PhysicsBody* connected = joint.connectedBody.Get();
  slot.own = BodyOn(joint.node());
  slot.connected = connected ? connected->slot_ : nullptr;
  slot.connectedBody = connected;
  const bool ready = slot.own && slot.own->inWorld &&
                     (!connected || (slot.connected && slot.connected->inWorld)) &&
                     slot.connected != slot.own;
  if (!ready) return;  // polled again next step
  const JointBodies bodies{slot.own->rigid.get(), slot.own->node,
                           slot.connected ? slot.connected->rigid.get() : nullptr,
                           slot.connected ? slot.connected->node : nullptr};
  slot.constraint = BuildConstraint(joint, bodies);
  // Joined bodies do not collide with each other.
  world_->addConstraint(slot.constraint.get(), true);
  slot.anchor = joint.anchor;
  slot.connectedAnchor = joint.connectedAnchor;
  if (auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    slot.axis = hinge->axis;
    slot.useLimits = hinge->useLimits;
    slot.minLimit = hinge->limits.min;
    slot.maxLimit = hinge->limits.max;
  }
  slot.own->rigid->activate(true);
  if (slot.connected) slot.connected->rigid->activate(true);
}

void WorldImpl::DropConstraint(JointSlot& slot) {
  if (!slot.constraint) return;
  world_->removeConstraint(slot.constraint.get());
  slot.constraint.reset();
  // What the joint held may move again.
  if (Live(slot.own) && slot.own->rigid) slot.own->rigid->activate(true);
  if (Live(slot.connected) && slot.connected->rigid) slot.connected->rigid->activate(true);
}

void WorldImpl::SortBodies() {
  bodyOrderStale_ = false;
  for (auto& body : bodies_) {
    body->depth = body->body ? DepthOf(*body->node) : 0;
  }
  std::sort(bodies_.begin(), bodies_.end(),
            [](const auto& a, const auto& b) { return a->depth < b->depth; });
}

void WorldImpl::SyncTransforms(bool stepping) {
  for (auto& owned : bodies_) {
    BodySlot& body = *owned;
    if (!Live(&body) || !body.inWorld) continue;
    btRigidBody& rigid = *body.rigid;
    const Node& node = *body.node;
    const bool kinematic = body.applied.kinematic;
    if (node.version() != body.syncedVersion) {
      // Moved by code: a dynamic body is placed there, a kinematic one travels there.
      const btTransform pose = NodePose(node);
      if (kinematic) {
        rigid.setWorldTransform(pose);
      } else {
        rigid.setCenterOfMassTransform(pose);
        rigid.activate(true);
      }
      world_->updateSingleAabb(&rigid);
      body.syncedVersion = node.version();
      // A new parent may change which bodies must be written back first.
      if (DepthOf(node) != body.depth) bodyOrderStale_ = true;
    }
    if (!stepping) continue;
    if (body.hasMovePosition || body.hasMoveRotation) {
      btTransform target = rigid.getWorldTransform();
      if (body.hasMovePosition) target.setOrigin(ToBt(body.movePosition));
      if (body.hasMoveRotation) target.setRotation(ToBt(body.moveRotation));
      if (kinematic) {
        rigid.setWorldTransform(target);
      } else {
        rigid.setCenterOfMassTransform(target);
        rigid.activate(true);
      }
      body.hasMovePosition = false;
      body.hasMoveRotation = false;
      body.movedThisStep = true;
    }
    ApplyQueuedPushes(body);
    ClampSpin(body);
    body.velocityBeforeStep = rigid.getLinearVelocity();
  }
  for (ColliderSlot* moved : moved_) {
    ColliderSlot& slot = *moved;
    slot.moved = false;
    if (!Live(&slot) || slot.dirty) continue;  // a rebuild places it anyway
    if (slot.inWorld) {
      slot.object->setWorldTransform(ColliderPose(slot));
      world_->updateSingleAabb(slot.object.get());
    } else if (slot.childIndex >= 0 && slot.body->inWorld) {
      // A child node moved on its body: the compound's child follows.
      const btTransform local = NodePose(*slot.body->node).inverseTimes(ColliderPose(slot));
      if (!PosesDiffer(local, slot.local)) continue;
      slot.local = local;
      if (slot.body->single) {
        Mark(*slot.body);  // no longer at the origin: the body needs a compound
        continue;
      }
      slot.body->compound->updateChildTransform(slot.childIndex, local, true);
      world_->updateSingleAabb(slot.body->rigid.get());
    }
  }
  moved_.clear();
}

void WorldImpl::WriteBack() {
  written_.clear();
  for (auto& owned : bodies_) {
    BodySlot& body = *owned;
    if (!Live(&body) || !body.inWorld) continue;
    btRigidBody& rigid = *body.rigid;
    const bool moved = body.applied.kinematic ? body.movedThisStep : rigid.isActive();
    body.movedThisStep = false;
    if (!moved) continue;
    if (!body.applied.kinematic) ClampSpin(body);
    const btTransform& pose = rigid.getWorldTransform();
    body.node->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    written_.push_back(&body);
  }
  // Parents were written before children, so every version is final now.
  for (BodySlot* body : written_) {
    body->syncedVersion = body->node->version();
    for (ColliderSlot* slot : body->colliders) {
      if (!Live(slot)) continue;
      slot->seenVersion = slot->owner->node().version();
      if (slot->inWorld) {
        slot->object->setWorldTransform(ColliderPose(*slot));
        world_->updateSingleAabb(slot->object.get());
      }
    }
  }
}

void WorldImpl::FreeLeftSlots() {
  const size_t erased = std::erase_if(colliders_, [](const auto& slot) {
    return !slot->collider && !slot->dirty && !slot->inWorld && !slot->body;
  });
  if (erased > 0) watchStale_ = true;
  std::erase_if(bodies_, [](const auto& body) {
    return !body->body && !body->dirty && !body->inWorld && body->colliders.empty();
  });
  std::erase_if(joints_, [](const auto& joint) { return !joint->joint && !joint->constraint; });
}

void WorldImpl::Mark(ColliderSlot& slot) {
  slot.dirty = true;
  dirty_ = true;
}

void WorldImpl::Mark(BodySlot& body) {
  body.dirty = true;
  dirty_ = true;
}

BodySlot* WorldImpl::FindBody(const Node& node) const {
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    if (BodySlot* body = BodyOn(*n)) return body;
  }
  return nullptr;
}

BodySlot* WorldImpl::BodyOn(const Node& node) const {
  const auto found = bodyByNode_.find(&node);
  return found == bodyByNode_.end() ? nullptr : found->second;
}

btTransform WorldImpl::ColliderPose(const ColliderSlot& slot) const {
  const Node& node = slot.owner->node();
  btTransform pose = NodePose(node);
  pose.setOrigin(pose * ToBt(Vector3::Scale(slot.center, node.lossyScale())));
  return pose;
}

void WorldImpl::ApplyQueuedPushes(BodySlot& body) {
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

void WorldImpl::ClampSpin(BodySlot& body) {
  if (body.applied.kinematic) return;
  const btScalar limit = body.body->maxAngularVelocity;
  const btVector3 spin = body.rigid->getAngularVelocity();
  if (limit >= 0 && spin.length2() > limit * limit) {
    body.rigid->setAngularVelocity(spin * (limit / spin.length()));
  }
}

// ---- Queries ----------------------------------------------------------------------------------

bool WorldImpl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        LayerMask mask, QueryTriggers triggers, RaycastHit* hit) {
  CatchUp();
  btVector3 from;
  btVector3 to;
  float length = 0;
  if (!RaySpan(origin, direction, maxDistance, from, to, length)) return false;
  RayHitRecord record;
  if (!ClosestRayHit(*world_, from, to, FilterOf(mask, triggers), record)) return false;
  if (hit) *hit = ToHit(record, from, to, length);
  return true;
}

void WorldImpl::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                           LayerMask mask, QueryTriggers triggers, std::vector<RaycastHit>& hits) {
  hits.clear();
  CatchUp();
  btVector3 from;
  btVector3 to;
  float length = 0;
  if (!RaySpan(origin, direction, maxDistance, from, to, length)) return;
  AllRayHits(*world_, from, to, FilterOf(mask, triggers), rayHits_);
  for (const RayHitRecord& record : rayHits_) hits.push_back(ToHit(record, from, to, length));
}

void WorldImpl::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                              QueryTriggers triggers, std::vector<Collider*>& results) {
  results.clear();
  CatchUp();
  probeShape_->setUnscaledRadius(std::max(btScalar(radius), kMinimumProbeRadius));
  probe_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  overlaps_.clear();
  OverlappingColliders(*world_, *probe_, FilterOf(mask, triggers), ++queryMark_, overlaps_);
  for (ColliderSlot* slot : overlaps_) results.push_back(slot->collider);
}

void WorldImpl::DebugShapes(std::vector<DebugShape>& shapes) {
  shapes.clear();
  CatchUp();
  for (const auto& owned : colliders_) {
    const ColliderSlot& slot = *owned;
    if (!Live(&slot) || !slot.geometry.shape) continue;
    DebugShape shape;
    shape.kind = slot.built.kind;
    const btTransform pose = ColliderPose(slot);
    shape.position = FromBt(pose.getOrigin());
    shape.rotation = FromBt(pose.getRotation());
    // The shape's own bounds are its extents: a box's size, a capsule's full height.
    btVector3 min;
    btVector3 max;
    slot.geometry.shape->getAabb(btTransform::getIdentity(), min, max);
    shape.size = FromBt(max - min);
    shape.axis = slot.built.axis;
    if (slot.built.kind == ColliderKind::kSphere || slot.built.kind == ColliderKind::kCapsule) {
      shape.radius = slot.geometry.innerRadius;
      shape.height = shape.size[shape.axis];
    }
    if (slot.geometry.mesh) {
      shape.triangleCount = static_cast<size_t>(slot.geometry.mesh->getNumTriangles());
    }
    shape.convex = slot.builtConvex && slot.built.kind == ColliderKind::kMesh;
    shape.trigger = slot.trigger;
    if (Live(slot.body)) {
      shape.motion = slot.body->applied.kinematic ? DebugShape::Motion::kKinematic
                                                  : DebugShape::Motion::kDynamic;
      shape.sleeping = slot.body->rigid && !slot.body->rigid->isActive();
    }
    shape.objectName = slot.collider->object().name();
    shape.collider = slot.collider;
    shapes.push_back(std::move(shape));
  }
}

size_t WorldImpl::colliderCount() const {
  return static_cast<size_t>(std::count_if(colliders_.begin(), colliders_.end(),
                                           [](const auto& slot) { return Live(slot.get()); }));
}

size_t WorldImpl::bodyCount() const {
  return static_cast<size_t>(std::count_if(bodies_.begin(), bodies_.end(),
                                           [](const auto& body) { return Live(body.get()); }));
}

size_t WorldImpl::jointCount() const {
  return static_cast<size_t>(std::count_if(
      joints_.begin(), joints_.end(), [](const auto& joint) { return joint->joint != nullptr; }));
}

QueryFilter WorldImpl::FilterOf(LayerMask mask, QueryTriggers triggers) const {
  QueryFilter filter;
  filter.mask = mask.value;
  filter.triggers = triggers == QueryTriggers::kCollide ||
                    (triggers == QueryTriggers::kUseGlobal && settings_.queriesHitTriggers);
  return filter;
}

bool WorldImpl::RaySpan(const Vector3& origin, const Vector3& direction, float maxDistance,
                        btVector3& from, btVector3& to, float& length) const {
  const Vector3 unit = direction.Normalized();
  if (unit.SqrMagnitude() == 0 || !(maxDistance > 0) || !origin.IsFinite()) return false;
  // An endless ray ends just beyond the world: a shorter ray keeps the hit fraction precise.
  btVector3 min;
  btVector3 max;
  broadphase_->getBroadphaseAabb(min, max);
  const btVector3 o = ToBt(origin);
  btVector3 farthest;
  for (int axis = 0; axis < 3; ++axis) {
    farthest[axis] = std::max(btFabs(o[axis] - min[axis]), btFabs(max[axis] - o[axis]));
  }
  const float reach = static_cast<float>(farthest.length()) + 1.0f;
  length = std::min(maxDistance, reach);
  from = o;
  to = o + ToBt(unit) * length;
  return true;
}

RaycastHit WorldImpl::ToHit(const RayHitRecord& record, const btVector3& from, const btVector3& to,
                            float length) const {
  RaycastHit hit;
  hit.point = FromBt(from.lerp(to, record.fraction));
  hit.normal = FromBt(record.normal);
  hit.distance = static_cast<float>(record.fraction) * length;
  hit.collider = record.slot->collider;
  hit.body = Live(record.slot->body) ? record.slot->body->body : nullptr;
  return hit;
}

}  // namespace fw::detail
