#include "platform/physics/bullet/ColliderSync.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "platform/assets/ProjectSettings.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/MeshEdges.h"
#include "platform/scene/SceneObject.h"

namespace fw::detail {
namespace {

constexpr btScalar kFriction = 0.6f;
// Colliders whose fields each step compares, in turn.
constexpr size_t kSweptPerStep = 32;

bool FieldsDiffer(const ColliderSlot& slot) {
  const Collider& collider = *slot.collider;
  return collider.isTrigger != slot.trigger || !(collider.center == slot.center) ||
         !(collider.shape() == slot.built);
}

// How far the shape reaches from the node's origin however it is turned: the distance to the
// centre of its bounds plus the radius of the sphere around them.
btScalar ReachOf(const ColliderSlot& slot) {
  btVector3 middle;
  btScalar radius = 0;
  slot.geometry.shape->getBoundingSphere(middle, radius);
  return ToBt(Vector3::Scale(slot.center, slot.scale)).length() + middle.length() + radius;
}

}  // namespace

ColliderSync::ColliderSync(btDiscreteDynamicsWorld& world, ChangeQueue& queue,
                           const ProjectSettings& settings, Neighbours& neighbours)
    : world_(world), queue_(queue), settings_(settings), neighbours_(neighbours) {}

ColliderSync::~ColliderSync() {
  Clear();
}

ColliderSlot* ColliderSync::Add(Collider& collider) {
  auto owned = std::make_unique<ColliderSlot>();
  ColliderSlot& slot = *owned;
  slot.collider = &collider;
  slot.owner = &collider.object();
  slot.node = &collider.node();
  slot.queue = &queue_;
  slot.order = nextOrder_++;
  slot.index = slots_.size();
  slots_.push_back(std::move(owned));
  ++live_;
  slot.node->AddWatcher(slot);
  queue_.Rebuild(slot);
  return &slot;
}

void ColliderSync::Remove(ColliderSlot& slot) {
  // The node may go right after this: nothing reads it from here on.
  slot.node->RemoveWatcher(slot);
  slot.node = nullptr;
  --live_;
  left_.push_back(&slot);
  queue_.Rebuild(slot);
}

void ColliderSync::SweepFields() {
  const size_t count = slots_.size();
  for (size_t n = std::min(kSweptPerStep, count); n > 0; --n) {
    if (sweep_ >= count) sweep_ = 0;
    ColliderSlot& slot = *slots_[sweep_++];
    if (!Live(&slot) || slot.dirty || !FieldsDiffer(slot)) continue;
    if (!std::exchange(slot.toldOfFieldWrite, true)) {
      LogWarning(
          "PHYSICS: a field of a collider of \"" + slot.owner->name() +
          "\" was written while it was in the world, which counts late; change live "
          "colliders through their setters (SetTrigger, SetCenter, SetSize, SetRadius, ...)");
    }
    queue_.Rebuild(slot);
  }
}

void ColliderSync::RebuildAll() {
  for (const auto& slot : slots_) {
    if (Live(slot.get())) queue_.Rebuild(*slot);
  }
}

void ColliderSync::RebuildQueued() {
  std::vector<ColliderSlot*>& queued = queue_.colliders;
  // In enable order, so Bullet gets objects in the same order run after run.
  SortByOrder(queued);
  for (ColliderSlot* slot : queued) Refresh(*slot);
  queued.clear();
}

void ColliderSync::Refresh(ColliderSlot& slot) {
  slot.dirty = false;
  Detach(slot);
  if (!slot.collider) {
    roster_.Drop(slot);
    shapes_.Keep(std::move(slot.geometry));  // out of Bullet: a collider to come may take it
    return;
  }
  const Collider& collider = *slot.collider;
  const Node& node = *slot.node;
  BodySlot* body = BodyAbove(node);
  const ColliderShape shape = collider.shape();
  // A mesh moves with a body as its convex hull: triangle meshes only collide when static.
  const bool convex = shape.convex || body != nullptr;
  const Vector3 scale = WorldScale(node);
  if (!slot.geometry.shape || !(shape == slot.built) || convex != slot.builtConvex ||
      !(scale == slot.scale)) {
    Retire(std::move(slot.geometry));
    slot.geometry = shapes_.Build(shape, scale, convex);
    if (slot.geometry.shape) slot.geometry.shape->setUserPointer(&slot);
    slot.built = shape;
    slot.builtConvex = convex;
  }
  slot.scale = scale;
  slot.trigger = collider.isTrigger;
  slot.center = collider.center;
  slot.layer = slot.owner->layer();
  roster_.Place(slot, slot.layer);
  slot.layerBit = LayerMask::Of(slot.layer).value;
  slot.collisionMask = settings_.CollisionMaskOf(slot.layer).value;
  slot.seenVersion = node.version();
  slot.parentStale = false;
  slot.scaleStale = false;
  Attach(slot, body);
}

void ColliderSync::Retire(BuiltShape&& old) {
  if (!old.shape) return;
  // A triangle mesh is only ever a static collider's own shape, out of Bullet once detached;
  // anything else may sit in a body's compound until the body is rebuilt later in this flush.
  if (old.mesh) {
    shapes_.Keep(std::move(old));
  } else {
    retired_.push_back(std::move(old));
  }
}

void ColliderSync::Detach(ColliderSlot& slot) {
  if (slot.inWorld) {
    neighbours_.WakeAround(*slot.object);
    world_.removeCollisionObject(slot.object.get());
  }
  slot.inWorld = false;
  slot.object.reset();
  slot.turnBounds = false;
  if (slot.body) {
    std::erase(slot.body->colliders, &slot);
    if (slot.childIndex >= 0) queue_.Rebuild(*slot.body);
  }
  slot.body = nullptr;
  slot.childIndex = -1;
}

void ColliderSync::Attach(ColliderSlot& slot, BodySlot* body) {
  slot.body = body;
  if (body) body->colliders.push_back(&slot);
  if (!slot.geometry.shape) return;
  if (body && !slot.trigger) {
    queue_.Rebuild(*body);  // joins the body's shapes when the body is rebuilt
    return;
  }
  const btTransform nodePose = NodePose(*slot.node);
  const btTransform pose = ColliderPose(slot, nodePose);
  if (!InRange(pose)) {
    TakeOut(slot);
    return;
  }
  slot.outOfRange = false;
  // Static colliders and triggers riding on a body have Bullet objects of their own.
  slot.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *slot.object;
  object.setCollisionShape(slot.geometry.shape.get());
  object.setUserPointer(static_cast<BulletOwner*>(&slot));  // what OwnerOf reads
  object.setFriction(kFriction);
  int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (slot.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (!slot.trigger && MeshEdges::Smoothed(*slot.geometry.shape)) flags |= MeshEdges::kFlag;
  object.setCollisionFlags(flags);
  // A static object rests until moved; a rider stays awake to notice what it passes.
  object.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object.setWorldTransform(pose);
  world_.addCollisionObject(&object, static_cast<int>(slot.layerBit),
                            static_cast<int>(slot.collisionMask));
  slot.inWorld = true;
  slot.pivot = nodePose.getOrigin();
  // Bodies asleep where it appears would sleep on inside it.
  neighbours_.WakeAround(object);
}

void ColliderSync::FollowNodes() {
  std::vector<ColliderSlot*>& moved = queue_.movedColliders;
  for (ColliderSlot* queued : moved) {
    ColliderSlot& slot = *queued;
    slot.moved = false;
    const bool reparented = std::exchange(slot.parentStale, false);
    const bool rescaled = std::exchange(slot.scaleStale, false);
    if (!Live(&slot) || slot.dirty) continue;  // a rebuild places it anyway
    if (slot.outOfRange || (reparented && BodyAbove(*slot.node) != slot.body) ||
        (rescaled && !(WorldScale(*slot.node) == slot.scale))) {
      queue_.Rebuild(slot);
      continue;
    }
    const uint64_t version = slot.node->version();
    if (version == slot.seenVersion) continue;
    slot.seenVersion = version;
    if (slot.inWorld) {
      FollowOwnObject(slot);
    } else if (slot.childIndex >= 0 && slot.body->inWorld) {
      FollowOnBody(slot);
    }
  }
  moved.clear();
}

void ColliderSync::FollowOwnObject(ColliderSlot& slot) {
  btCollisionObject& object = *slot.object;
  const btTransform nodePose = NodePose(*slot.node);
  const btTransform pose = ColliderPose(slot, nodePose);
  if (!InRange(pose)) {
    TakeOut(slot);
    return;
  }
  if (slot.body) {  // a trigger riding on a body
    object.setWorldTransform(pose);
    world_.updateSingleAabb(&object);
    return;
  }
  // What rests on a static collider wakes when it moves, where it was and where it goes.
  neighbours_.WakeAround(object);
  object.setWorldTransform(pose);
  if (nodePose.getOrigin() == slot.pivot) {
    if (slot.turnBounds) return;  // turned within bounds that hold every turn
    BoundTurns(slot);
  } else {
    slot.pivot = nodePose.getOrigin();
    slot.turnBounds = false;
    world_.updateSingleAabb(&object);
  }
  neighbours_.WakeAround(object);
}

void ColliderSync::BoundTurns(ColliderSlot& slot) {
  slot.turnBounds = true;
  // Bullet pads bounds by the contact threshold; these are padded alike.
  const btScalar reach = ReachOf(slot) + gContactBreakingThreshold;
  const btVector3 extent(reach, reach, reach);
  world_.getBroadphase()->setAabb(slot.object->getBroadphaseHandle(), slot.pivot - extent,
                                  slot.pivot + extent, world_.getDispatcher());
}

void ColliderSync::FollowOnBody(ColliderSlot& slot) {
  // A child node moved on its body: the child shape follows.
  BodySlot& body = *slot.body;
  const btTransform local = NodePose(*body.node).inverseTimes(ColliderPose(slot));
  if (!PosesDiffer(local, slot.local)) return;
  slot.local = local;
  if (body.single || !InRange(local)) {
    queue_.Rebuild(body);  // off the origin, a lone shape needs a compound
    return;
  }
  body.compound->updateChildTransform(slot.childIndex, local, true);
  world_.updateSingleAabb(body.rigid.get());
}

void ColliderSync::TakeOut(ColliderSlot& slot) {
  if (!slot.outOfRange) {
    LogWarning("PHYSICS: a collider of \"" + slot.owner->name() +
               "\" is placed out of range (not a number, or beyond 1e18); it stays out of the "
               "world until moved back");
  }
  Detach(slot);
  slot.outOfRange = true;
}

void ColliderSync::ForgetRetired() {
  retired_.clear();
}

void ColliderSync::FreeLeft() {
  if (left_.empty()) return;
  std::erase_if(left_, [this](ColliderSlot* slot) {
    if (slot->dirty || slot->moved || slot->inWorld || slot->body) return false;
    Free(*slot);
    return true;
  });
}

void ColliderSync::Free(ColliderSlot& slot) {
  const size_t index = slot.index;
  if (index + 1 != slots_.size()) {
    slots_[index] = std::move(slots_.back());
    slots_[index]->index = index;
  }
  slots_.pop_back();
}

void ColliderSync::Clear() {
  for (const auto& owned : slots_) {
    ColliderSlot& slot = *owned;
    if (slot.inWorld) world_.removeCollisionObject(slot.object.get());
    slot.inWorld = false;
    if (Node* node = slot.watchedNode()) node->RemoveWatcher(slot);
  }
}

}  // namespace fw::detail
