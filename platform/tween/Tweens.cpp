#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/core/Assert.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenSystem.h"

namespace fw::tween {
namespace {

TweenRecord& Make(TweenProperty property, const Referenceable& target, float duration) {
  return Engine::Current().tweens().Create(property, target.handleId(), duration);
}

TweenHandle MoveAxis(TweenProperty axis, Node& node, float to, float duration) {
  TweenRecord& record = Make(axis, node, duration);
  record.to.x = to;
  return TweenHandle(record.id);
}

TweenHandle Turn(TweenProperty shortest, TweenProperty throughEuler, Node& node,
                 const Vector3& eulerTo, float duration, RotateMode mode) {
  if (mode == RotateMode::kFastBeyond360) {
    TweenRecord& record = Make(throughEuler, node, duration);
    record.to = eulerTo;
    return TweenHandle(record.id);
  }
  TweenRecord& record = Make(shortest, node, duration);
  record.toRotation = Quaternion::Euler(eulerTo);
  return TweenHandle(record.id);
}

}  // namespace

TweenHandle Move(Node& node, const Vector3& to, float duration, bool snapping) {
  TweenRecord& record = Make(TweenProperty::kPosition, node, duration);
  record.to = to;
  record.snapping = snapping;
  return TweenHandle(record.id);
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
  return TweenHandle(record.id);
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
  record.toRotation = to.Normalized();
  return TweenHandle(record.id);
}

TweenHandle LookAt(Node& node, const Vector3& worldTarget, float duration, const Vector3& up) {
  TweenRecord& record = Make(TweenProperty::kLookAt, node, duration);
  record.to = worldTarget;
  record.up = up;
  return TweenHandle(record.id);
}

TweenHandle Scale(Node& node, float uniformTo, float duration) {
  return Scale(node, Vector3(uniformTo, uniformTo, uniformTo), duration);
}

TweenHandle Scale(Node& node, const Vector3& to, float duration) {
  TweenRecord& record = Make(TweenProperty::kLocalScale, node, duration);
  record.to = to;
  return TweenHandle(record.id);
}

TweenHandle Float(Referenceable& target, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration) {
  FW_ASSERT(get && set, "a float tween needs a getter and a setter");
  TweenRecord& record = Make(TweenProperty::kFloat, target, duration);
  record.getFloat = std::move(get);
  record.setFloat = std::move(set);
  record.to.x = to;
  return TweenHandle(record.id);
}

TweenHandle Vector(Referenceable& target, std::function<Vector3()> get,
                   std::function<void(Vector3)> set, const Vector3& to, float duration) {
  FW_ASSERT(get && set, "a vector tween needs a getter and a setter");
  TweenRecord& record = Make(TweenProperty::kVector, target, duration);
  record.getVector = std::move(get);
  record.setVector = std::move(set);
  record.to = to;
  return TweenHandle(record.id);
}

SequenceHandle Sequence() {
  return SequenceHandle(
      Engine::Current().tweens().Create(TweenProperty::kSequence, HandleId{}, 0.0f).id);
}

int Kill(const Referenceable& target, bool complete) {
  return Engine::Current().tweens().KillTarget(target.handleId(), complete);
}

}  // namespace fw::tween
