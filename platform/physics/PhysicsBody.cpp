/*
 * Gives game code access to a simulated Bullet body through a slot held while the component is
 * enabled. Most calls go through Ready first; when it yields null, getters fall back to zero or
 * the node's placement, and pushes are dropped. Continuous forces go straight to Bullet, while
 * impulses and velocity changes add up in the slot. MovePosition and MoveRotation only leave a
 * target there.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/WorldImpl.h"
#include "platform/scene/Scene.h"

namespace fw {
namespace {

detail::WorldImpl& WorldOf(const PhysicsBody& body) {
  return body.scene().Service<PhysicsWorld>().impl();
}

// Brings the world up to date first, so a body added, switched or moved a moment ago answers
// as it will simulate. Null while the body is not simulated.
btRigidBody* Ready(const PhysicsBody& body, detail::BodySlot* slot) {
  return slot ? WorldOf(body).Ready(slot) : nullptr;
}

// An impulse off the centre queues as a push through the centre and a turn, as Bullet's
// applyImpulse splits it.
void QueueImpulseAt(detail::BodySlot& slot, const btRigidBody& rigid, const btVector3& impulse,
                    const btVector3& arm) {
  slot.queuedImpulse += impulse;
  // The linear factor removes the impulse along axes where it is 0, so a push the body cannot
  // follow causes no turn either. With all axes free, an arm of (0, 1, 0) and an impulse of (2, 0,
  // 0) queue a turn of (0, 0, -2).
  slot.queuedTorqueImpulse += arm.cross(impulse * rigid.getLinearFactor());
  slot.hasQueuedPush = true;
}

}  // namespace

void PhysicsBody::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("mass", mass);
  v("drag", drag);
  v("angularDrag", angularDrag);
  v("useGravity", useGravity);
  v("isKinematic", isKinematic);
  v("constraints", constraints);
  v("continuousCollision", continuousCollision);
  v("maxAngularVelocity", maxAngularVelocity);
}

Vector3 PhysicsBody::velocity() const {
  btRigidBody* rigid = Ready(*this, slot_);
  if (!rigid) return {};
  return detail::FromBt(rigid->getLinearVelocity());
}

void PhysicsBody::SetVelocity(const Vector3& value) {
  btRigidBody* rigid = Ready(*this, slot_);
  if (!rigid) return;
  // The factor is 0 on a locked axis, so that component of the requested velocity is dropped.
  rigid->setLinearVelocity(detail::ToBt(value) * rigid->getLinearFactor());
  rigid->activate(true);
}

Vector3 PhysicsBody::angularVelocity() const {
  btRigidBody* rigid = Ready(*this, slot_);
  if (!rigid) return {};
  return detail::FromBt(rigid->getAngularVelocity());
}

void PhysicsBody::SetAngularVelocity(const Vector3& radiansPerSecond) {
  btRigidBody* rigid = Ready(*this, slot_);
  if (!rigid) return;
  rigid->setAngularVelocity(detail::ToBt(radiansPerSecond) * rigid->getAngularFactor());
  rigid->activate(true);
}

void PhysicsBody::SetUseGravity(bool value) {
  useGravity = value;
  // Called for its effect, not its result: it brings the world up to date with the new field.
  // Without a slot only the field changes.
  Ready(*this, slot_);
}

void PhysicsBody::SetKinematic(bool value) {
  isKinematic = value;
  Ready(*this, slot_);
}

void PhysicsBody::SetConstraints(Constraints value) {
  constraints = value;
  Ready(*this, slot_);
}

void PhysicsBody::SetMass(float value) {
  mass = value;
  Ready(*this, slot_);
}

void PhysicsBody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* rigid = Ready(*this, slot_);
  // Kinematic bodies do not respond to forces, so they leave before the division by inverse mass.
  if (!rigid || rigid->isKinematicObject()) return;
  const btVector3 f = detail::ToBt(force);
  const btScalar m = btScalar(1) / rigid->getInvMass();
  switch (mode) {
    case ForceMode::kForce:
      rigid->applyCentralForce(f);
      break;
    case ForceMode::kAcceleration:
      // Bullet divides a force by the mass, so multiplying here cancels that: 3 on a body of mass
      // 2 becomes a force of 6 and an acceleration of 3.
      rigid->applyCentralForce(f * m);
      break;
    case ForceMode::kImpulse:
      slot_->queuedImpulse += f;
      slot_->hasQueuedPush = true;
      break;
    case ForceMode::kVelocityChange:
      slot_->queuedVelocityChange += f;
      slot_->hasQueuedPush = true;
      break;
  }
  rigid->activate(true);
}

void PhysicsBody::AddForceAtPosition(const Vector3& force, const Vector3& position,
                                     ForceMode mode) {
  btRigidBody* rigid = Ready(*this, slot_);
  if (!rigid || rigid->isKinematicObject()) return;
  const btVector3 f = detail::ToBt(force);
  // Bullet takes the point as an offset from the centre of mass in world axes, not as a world
  // position.
  const btVector3 arm = detail::ToBt(position) - rigid->getCenterOfMassPosition();
  const btScalar m = btScalar(1) / rigid->getInvMass();
  switch (mode) {
    case ForceMode::kForce:
      rigid->applyForce(f, arm);
      break;
    case ForceMode::kAcceleration:
      rigid->applyForce(f * m, arm);
      break;
    case ForceMode::kImpulse:
      QueueImpulseAt(*slot_, *rigid, f, arm);
      break;
    case ForceMode::kVelocityChange:
      // Mass times velocity change is an impulse, so the centre gains f whatever the mass.
      QueueImpulseAt(*slot_, *rigid, f * m, arm);
      break;
  }
  rigid->activate(true);
}

void PhysicsBody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* rigid = Ready(*this, slot_);
  if (!rigid || rigid->isKinematicObject()) return;
  const btVector3 t = detail::ToBt(torque);
  // Inertia about world axes, for the modes that ignore it.
  const btMatrix3x3& r = rigid->getWorldTransform().getBasis();
  // Scaling the columns of r gives R * diag(inertia) * transpose(R). About a principal axis with
  // inertia 2, a wanted angular acceleration of 3 then needs a torque of 6.
  const btMatrix3x3 inertia = r.scaled(slot_->inertia) * r.transpose();
  switch (mode) {
    case ForceMode::kForce:
      rigid->applyTorque(t);
      break;
    case ForceMode::kAcceleration:
      rigid->applyTorque(inertia * t);
      break;
    case ForceMode::kImpulse:
      slot_->queuedTorqueImpulse += t;
      slot_->hasQueuedPush = true;
      break;
    case ForceMode::kVelocityChange:
      slot_->queuedSpinChange += t;
      slot_->hasQueuedPush = true;
      break;
  }
  rigid->activate(true);
}

void PhysicsBody::MovePosition(const Vector3& target) {
  if (!slot_) return;
  slot_->hasMovePosition = true;
  // A later call overwrites the target, so targets do not add up.
  slot_->movePosition = target;
}

void PhysicsBody::MoveRotation(const Quaternion& target) {
  if (!slot_) return;
  slot_->hasMoveRotation = true;
  slot_->moveRotation = target.Normalized();
}

Vector3 PhysicsBody::position() const {
  btRigidBody* rigid = Ready(*this, slot_);
  return rigid ? detail::FromBt(rigid->getWorldTransform().getOrigin()) : node().position();
}

Quaternion PhysicsBody::rotation() const {
  btRigidBody* rigid = Ready(*this, slot_);
  return rigid ? detail::FromBt(rigid->getWorldTransform().getRotation()) : node().rotation();
}

void PhysicsBody::Sleep() {
  btRigidBody* rigid = Ready(*this, slot_);
  if (!rigid || isKinematic) return;
  rigid->setLinearVelocity(btVector3(0, 0, 0));
  rigid->setAngularVelocity(btVector3(0, 0, 0));
  // The velocities are zeroed first, so the body does not resume its old motion when it wakes.
  rigid->setActivationState(ISLAND_SLEEPING);
}

void PhysicsBody::WakeUp() {
  btRigidBody* rigid = Ready(*this, slot_);
  if (rigid) rigid->activate(true);
}

bool PhysicsBody::IsSleeping() const {
  btRigidBody* rigid = Ready(*this, slot_);
  return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}

Vector3 PhysicsBody::inertiaTensor() const {
  btRigidBody* rigid = Ready(*this, slot_);
  return rigid ? detail::FromBt(slot_->inertia) : Vector3{};
}

void PhysicsBody::OnEnable() {
  slot_ = WorldOf(*this).AddBody(*this);
}

void PhysicsBody::OnDisable() {
  // The member is null before RemoveBody runs, so a call on this body during removal treats it as
  // not simulated.
  if (detail::BodySlot* slot = std::exchange(slot_, nullptr)) WorldOf(*this).RemoveBody(slot);
}

}  // namespace fw
