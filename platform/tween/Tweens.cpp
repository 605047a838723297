/*
 * Turns the calls of game code into pending tween records. Each shortcut that starts a tween finds
 * the system of the target's scene, has it create a record, fills in the end values and returns a
 * handle made from the record's id. Filling the record after its creation works because it first
 * advances in a later frame. The current value of the target is not read here.
 */
#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/core/Assert.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneOf.h"
#include "platform/tween/TweenSystem.h"

namespace fw::tween {
namespace {

// The tweens of a target run on the tween system of the scene it lives in.
TweenSystem& SystemOf(const Referenceable& target) {
  // Starting a tween requires a scene that has a tween system, so both lookups are asserted; Kill
  // below accepts their absence.
  Scene* scene = SceneOf(target);
  FW_ASSERT(scene != nullptr, "tweens animate nodes, scene objects and components");
  TweenSystem* system = scene->FindService<TweenSystem>();
  FW_ASSERT(system != nullptr, "tweens run on objects of a running scene");
  return *system;
}

TweenRecord& Make(TweenProperty property, const Referenceable& target, float duration) {
  // The record gets the target's handle id rather than its address, which lets the system notice
  // that the target is gone. The returned reference points into the system's pool and serves only
  // to fill in the record.
  return SystemOf(target).Create(property, target.handleId(), duration);
}

TweenHandle HandleOf(const Referenceable& target, const TweenRecord& record) {
  // The handle holds the id and not the record, so it may outlive the record, whose slot is
  // reused.
  return TweenHandle(SystemOf(target), record.id);
}

TweenHandle MoveAxis(TweenProperty axis, Node& node, float to, float duration) {
  TweenRecord& record = Make(axis, node, duration);
  // The end value goes into x for all three axes: MoveY to 4 stores to.x = 4, and the property
  // decides that it is written to the y component.
  record.to.x = to;
  return HandleOf(node, record);
}

TweenHandle Turn(TweenProperty shortest, TweenProperty throughEuler, Node& node,
                 const Vector3& eulerTo, float duration, RotateMode mode) {
  // Euler angles are blended as plain numbers, so from 0 to 450 degrees the node makes a full turn
  // and a quarter. As a quaternion the same end is just 90 degrees, and the extra turn is lost.
  if (mode == RotateMode::kFastBeyond360) {
    TweenRecord& record = Make(throughEuler, node, duration);
    record.to = eulerTo;
    return HandleOf(node, record);
  }
  TweenRecord& record = Make(shortest, node, duration);
  record.toRotation = Quaternion::Euler(eulerTo);
  return HandleOf(node, record);
}

}  // namespace

TweenHandle Move(Node& node, const Vector3& to, float duration, bool snapping) {
  TweenRecord& record = Make(TweenProperty::kPosition, node, duration);
  record.to = to;
  // Snapping rounds every written position, the last one included, so a move to 2.5 ends at 3.
  record.snapping = snapping;
  return HandleOf(node, record);
}

TweenHandle MoveX(Node& node, float to, float duration) {
  return MoveAxis(TweenProperty::kPositionX, node, to, duration);
}

TweenHandle MoveY(Node& node, float to, float duration) {
  return MoveAxis(TweenProperty::kPositionY, node, to, duration);
}

TweenHandle MoveZ(Node& node, float to, float duration) {
  return MoveAxis(TweenProperty::kPositionZ, node, to, duration);
}

TweenHandle LocalMove(Node& node, const Vector3& to, float duration, bool snapping) {
  TweenRecord& record = Make(TweenProperty::kLocalPosition, node, duration);
  record.to = to;
  record.snapping = snapping;
  return HandleOf(node, record);
}

TweenHandle Rotate(Node& node, const Vector3& eulerTo, float duration, RotateMode mode) {
  return Turn(TweenProperty::kRotation, TweenProperty::kEulerAngles, node, eulerTo, duration, mode);
}

TweenHandle LocalRotate(Node& node, const Vector3& eulerTo, float duration, RotateMode mode) {
  return Turn(TweenProperty::kLocalRotation, TweenProperty::kLocalEulerAngles, node, eulerTo,
              duration, mode);
}

TweenHandle RotateTo(Node& node, const Quaternion& to, float duration) {
  TweenRecord& record = Make(TweenProperty::kRotation, node, duration);
  // The end rotation is written as stored when the tween reaches it, so it is brought to unit
  // length here.
  record.toRotation = to.Normalized();
  return HandleOf(node, record);
}

TweenHandle LookAt(Node& node, const Vector3& worldTarget, float duration, const Vector3& up) {
  TweenRecord& record = Make(TweenProperty::kLookAt, node, duration);
  // Here `to` holds the point to look at, not an end value. It is a copy, so a moving object is
  // not followed.
  record.to = worldTarget;
  record.up = up;
  return HandleOf(node, record);
}

TweenHandle Scale(Node& node, float uniformTo, float duration) {
  // All axes end at the same size whatever the proportions were: (1, 2, 1) scaled to 3 ends as (3,
  // 3, 3).
  return Scale(node, Vector3(uniformTo, uniformTo, uniformTo), duration);
}

TweenHandle Scale(Node& node, const Vector3& to, float duration) {
  TweenRecord& record = Make(TweenProperty::kLocalScale, node, duration);
  record.to = to;
  return HandleOf(node, record);
}

TweenHandle Float(Referenceable& target, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration) {
  // The getter is called when the tween starts and the setter on each write. Checking both before
  // the record is created means that no record is made without them.
  FW_ASSERT(get && set, "a float tween needs a getter and a setter");
  TweenRecord& record = Make(TweenProperty::kFloat, target, duration);
  // The record keeps the functions beyond this call, so whatever they capture by reference must
  // live as long as the tween can run.
  record.getFloat = std::move(get);
  record.setFloat = std::move(set);
  record.to.x = to;
  return HandleOf(target, record);
}

TweenHandle Vector(Referenceable& target, std::function<Vector3()> get,
                   std::function<void(Vector3)> set, const Vector3& to, float duration) {
  FW_ASSERT(get && set, "a vector tween needs a getter and a setter");
  TweenRecord& record = Make(TweenProperty::kVector, target, duration);
  record.getVector = std::move(get);
  record.setVector = std::move(set);
  record.to = to;
  return HandleOf(target, record);
}

SequenceHandle Sequence(const Referenceable& owner) {
  TweenSystem& system = SystemOf(owner);
  // A sequence animates nothing itself, so its target stays empty and the object it depends on
  // goes into the owner field instead.
  TweenRecord& record = system.Create(TweenProperty::kSequence, HandleId{}, 0.0f);
  record.owner = owner.handleId();
  return SequenceHandle(system, record.id);
}

int Kill(const Referenceable& target, bool complete) {
  // A target without a scene, or in a scene without a tween system, has no tweens to end. That is
  // a normal case here, answered with 0, so the asserting SystemOf is not used.
  Scene* scene = SceneOf(target);
  TweenSystem* system = scene ? scene->FindService<TweenSystem>() : nullptr;
  return system ? system->KillTarget(target.handleId(), complete) : 0;
}

}  // namespace fw::tween
