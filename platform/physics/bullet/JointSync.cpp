/*
 * Keeps a record per joint and brings its Bullet constraint in line with the joint's fields in
 * passes over a shared queue. PollFields patches limits and anchors in place where it can and
 * queues the record where it can't; DropQueued then takes out the queued constraints and
 * BuildQueued makes new ones. Removal is deferred: Remove clears the joint pointer and queues the
 * record, and FreeLeft frees it once BuildQueued has gone over it.
 */
#include "platform/physics/bullet/JointSync.h"

#include <algorithm>

#include "platform/physics/HingeJoint.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/JointBuilder.h"

namespace fw::detail {
namespace {

// Needs `slot.own` set, so Build assigns both bodies before calling it. A null connected side
// stands for the world.
JointBodies BodiesOf(const JointSlot& slot) {
  return {slot.own->rigid.get(), slot.own->node,
          slot.connected ? slot.connected->rigid.get() : nullptr,
          slot.connected ? slot.connected->node : nullptr};
}

}  // namespace

JointSync::JointSync(btDiscreteDynamicsWorld& world, ChangeQueue& queue)
    : world_(world), queue_(queue) {}

// Runs while `slots_` still owns the constraints, so the Bullet world must outlive this object.
JointSync::~JointSync() {
  Clear();
}

JointSlot* JointSync::Add(Joint& joint) {
  auto owned = std::make_unique<JointSlot>();
  JointSlot& slot = *owned;
  slot.joint = &joint;
  slot.order = nextOrder_++;
  slot.index = slots_.size();
  slots_.push_back(std::move(owned));
  ++live_;
  queue_.Rebuild(slot);
  return &slot;
}

void JointSync::Remove(JointSlot& slot) {
  slot.joint = nullptr;
  --live_;
  left_.push_back(&slot);
  queue_.Rebuild(slot);
}

void JointSync::PollFields() {
  for (const auto& slot : slots_) {
    if (slot->joint && !slot->dirty) Poll(*slot);
  }
}

void JointSync::Poll(JointSlot& slot) {
  Joint& joint = *slot.joint;
  PhysicsBody* connected = joint.connectedBody.Get();
  // A missing constraint counts as a change, which is how a joint whose bodies weren't ready gets
  // queued again at each poll.
  if (!slot.constraint || BodyOn(joint.node()) != slot.own || connected != slot.connectedBody ||
      (connected ? BodyOn(connected->node()) : nullptr) != slot.connected) {
    queue_.Rebuild(slot);
    return;
  }
  if (auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    // UpdateAnchors moves only the origins of the hinge frames and keeps their rotation, so a new
    // axis needs a rebuild.
    if (!(hinge->axis == slot.axis)) {
      queue_.Rebuild(slot);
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
    UpdateAnchors(joint, *slot.constraint, BodiesOf(slot));
    // Copied after UpdateAnchors, which may write an automatic connected anchor back into the
    // joint; an earlier copy would look like a change at the next poll.
    slot.anchor = joint.anchor;
    slot.connectedAnchor = joint.connectedAnchor;
    slot.own->rigid->activate(true);
  }
}

void JointSync::DropQueued() {
  for (JointSlot* slot : queue_.joints) Drop(*slot);
}

void JointSync::BuildQueued() {
  std::vector<JointSlot*>& queued = queue_.joints;
  SortByOrder(queued);
  for (JointSlot* slot : queued) {
    // Cleared even if Build then gives up, since PollFields skips dirty records and would never
    // retry this one.
    slot->dirty = false;
    // Does nothing where DropQueued has already taken the constraint out.
    Drop(*slot);
    if (slot->joint) Build(*slot);
  }
  queued.clear();
}

void JointSync::Build(JointSlot& slot) {
  Joint& joint = *slot.joint;
  PhysicsBody* connected = joint.connectedBody.Get();
  BodySlot* own = BodyOn(joint.node());
  BodySlot* other = connected ? BodyOn(connected->node()) : nullptr;
  slot.connectedBody = connected;
  // A joint connected to its own body is never ready. Without a connected body `other` is null,
  // which passes the last test.
  const bool ready =
      own && own->inWorld && (!connected || (other && other->inWorld)) && other != own;
  if (!ready) return;  // polled again next step
  slot.own = own;
  slot.connected = other;
  slot.constraint = BuildConstraint(joint, BodiesOf(slot));
  // Joined bodies do not collide with each other.
  world_.addConstraint(slot.constraint.get(), true);
  own->joints.push_back(&slot);
  if (other) other->joints.push_back(&slot);
  slot.anchor = joint.anchor;
  slot.connectedAnchor = joint.connectedAnchor;
  if (auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    slot.axis = hinge->axis;
    slot.useLimits = hinge->useLimits;
    slot.minLimit = hinge->limits.min;
    slot.maxLimit = hinge->limits.max;
  }
  own->rigid->activate(true);
  if (other) other->rigid->activate(true);
}

void JointSync::Drop(JointSlot& slot) {
  if (!slot.constraint) return;
  world_.removeConstraint(slot.constraint.get());
  // Destroyed only after Bullet has let go of its raw pointer.
  slot.constraint.reset();
  // What the joint held may move again.
  for (BodySlot* body : {slot.own, slot.connected}) {
    if (!body) continue;
    std::erase(body->joints, &slot);
    if (Live(body) && body->rigid) body->rigid->activate(true);
  }
  slot.own = nullptr;
  slot.connected = nullptr;
}

void JointSync::FreeLeft() {
  if (left_.empty()) return;
  std::erase_if(left_, [this](JointSlot* slot) {
    // A dirty record is still in the queue by raw pointer, so freeing it now would leave that
    // pointer dangling.
    if (slot->dirty || slot->constraint) return false;
    Free(*slot);
    return true;
  });
}

// Fills the gap with the last record: freeing index 1 of 4 moves record 3 to index 1. The move
// destroys `slot`, hence the copied index.
void JointSync::Free(JointSlot& slot) {
  const size_t index = slot.index;
  if (index + 1 != slots_.size()) {
    slots_[index] = std::move(slots_.back());
    slots_[index]->index = index;
  }
  slots_.pop_back();
}

void JointSync::Clear() {
  for (const auto& slot : slots_) Drop(*slot);
}

}  // namespace fw::detail
