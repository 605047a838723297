/*
 * Carries animated values between a record and its target, in two steps. TakeStartValues stores
 * the current value as the start, and WriteProgress later blends that start with the end and hands
 * the result to a node setter or to the record's own function. The start has to be taken before
 * the first write, because the blend reads it from the record. Vectors, Euler angles and scales
 * are blended per component, rotations as quaternions, and single numbers travel in the x
 * component.
 */
#include "platform/tween/TweenValues.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace fw {
namespace {

// Exact at both ends (a at 0, b at 1), which a + (b - a) * t is not.
float Mix(float a, float b, float t) {
  // With a = 1e8 and b = 1 the other form would end at 0, since b - a rounds to -1e8 in a float. A
  // t outside 0..1 extrapolates: from 0 to 10 at 1.1 gives 11.
  return (1.0f - t) * a + t * b;
}

Vector3 Mix(const Vector3& a, const Vector3& b, float t) {
  return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}

Quaternion MixRotation(const Quaternion& a, const Quaternion& b, float t) {
  // Returning the stored ends untouched keeps slerp rounding out of the first and last pose.
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  // Unclamped so an overshooting ease overshoots the turn too.
  return Quaternion::SlerpUnclamped(a, b, t);
}

Vector3 Snapped(const Vector3& v) {
  // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// The rotation `delta` applied `times` times.
Quaternion Repeated(const Quaternion& delta, int times) {
  // Scaling the angle gives the repeated turn in one step: 90 degrees three times is 270 about the
  // same axis.
  float degrees = 0.0f;
  Vector3 axis;
  delta.ToAngleAxis(degrees, axis);
  return Quaternion::AngleAxis(degrees * static_cast<float>(times), axis);
}

Node& AsNode(Referenceable& target) {
  // The cast is unchecked, so only cases for node properties may call this; float and vector
  // tweens accept targets that are not nodes.
  return static_cast<Node&>(target);
}

int AxisOf(TweenProperty property) {
  // Anything other than X or Y maps to 2, so callers pass only the three single-axis properties.
  return property == TweenProperty::kPositionX ? 0
                                               : (property == TweenProperty::kPositionY ? 1 : 2);
}

// The vector of `record` at `eased` in loop `loop`: incremental loops shift both ends by the
// whole change once per finished loop.
Vector3 VectorAt(const TweenRecord& record, float eased, int loop) {
  // From 2 to 5 at eased 0.5 in loop 2 this gives 3.5, shifted by 3 * 2 to 9.5. Snapping comes
  // last and rounds that to 10, while the stored ends stay unrounded, so no error builds up over
  // loops.
  Vector3 value = Mix(record.from, record.to, eased);
  if (loop > 0 && record.loopType == LoopType::kIncremental) {
    value = value + (record.to - record.from) * static_cast<float>(loop);
  }
  return record.snapping ? Snapped(value) : value;
}

Quaternion RotationAt(const TweenRecord& record, float eased, int loop) {
  const Quaternion value = MixRotation(record.fromRotation, record.toRotation, eased);
  if (loop > 0 && record.loopType == LoopType::kIncremental) {
    // Multiplied from the left, delta takes the start rotation to the end one. For a 90 degree
    // turn, loop 2 at eased 0.5 gives 45 + 180 = 225 degrees. Snapping is not applied to
    // rotations.
    const Quaternion delta = record.toRotation * record.fromRotation.Inverse();
    return (Repeated(delta, loop) * value).Normalized();
  }
  return value;
}

}  // namespace

void TakeStartValues(TweenRecord& record, Referenceable& target) {
  switch (record.property) {
    case TweenProperty::kPosition:
      record.from = AsNode(target).position();
      break;
    case TweenProperty::kPositionX:
    case TweenProperty::kPositionY:
    case TweenProperty::kPositionZ:
      // Whichever axis is animated, its start goes into x, because the end value is kept in to.x
      // as well.
      record.from.x = AsNode(target).position()[AxisOf(record.property)];
      break;
    case TweenProperty::kLocalPosition:
      record.from = AsNode(target).localPosition();
      break;
    case TweenProperty::kEulerAngles:
      record.from = AsNode(target).eulerAngles();
      break;
    case TweenProperty::kLocalEulerAngles:
      record.from = AsNode(target).localEulerAngles();
      break;
    case TweenProperty::kRotation:
      record.fromRotation = AsNode(target).rotation();
      break;
    case TweenProperty::kLocalRotation:
      record.fromRotation = AsNode(target).localRotation();
      break;
    case TweenProperty::kLookAt: {
      Node& node = AsNode(target);
      record.fromRotation = node.rotation();
      // The direction uses the node's position at this moment, so moving the node later does not
      // change the end rotation. The limit below is on the squared length, which makes it a
      // distance of 0.00001.
      const Vector3 direction = record.to - node.position();
      // Standing on the point gives no direction: keep the current facing.
      record.toRotation = direction.SqrMagnitude() > 1e-10f
                              ? Quaternion::LookRotation(direction, record.up)
                              : record.fromRotation;
      break;
    }
    case TweenProperty::kLocalScale:
      record.from = AsNode(target).localScale();
      break;
    case TweenProperty::kFloat:
      record.from.x = record.getFloat();
      break;
    case TweenProperty::kVector:
      record.from = record.getVector();
      break;
    case TweenProperty::kCallback:
    case TweenProperty::kSequence:
      break;
  }
}

void WriteProgress(TweenRecord& record, Referenceable& target, float eased, int loop) {
  switch (record.property) {
    case TweenProperty::kPosition:
      AsNode(target).SetPosition(VectorAt(record, eased, loop));
      break;
    case TweenProperty::kPositionX:
    case TweenProperty::kPositionY:
    case TweenProperty::kPositionZ: {
      // Only this axis: the others may be moved by someone else meanwhile.
      Node& node = AsNode(target);
      // The position is read afresh on every write, so a MoveX and a MoveY running on one node
      // combine instead of overwriting each other.
      Vector3 position = node.position();
      position[AxisOf(record.property)] = VectorAt(record, eased, loop).x;
      node.SetPosition(position);
      break;
    }
    case TweenProperty::kLocalPosition:
      AsNode(target).SetLocalPosition(VectorAt(record, eased, loop));
      break;
    case TweenProperty::kEulerAngles:
      AsNode(target).SetEulerAngles(VectorAt(record, eased, loop));
      break;
    case TweenProperty::kLocalEulerAngles:
      AsNode(target).SetLocalEulerAngles(VectorAt(record, eased, loop));
      break;
    // A look-at needs no case of its own here, as its end rotation was fixed when the start values
    // were taken.
    case TweenProperty::kRotation:
    case TweenProperty::kLookAt:
      AsNode(target).SetRotation(RotationAt(record, eased, loop));
      break;
    case TweenProperty::kLocalRotation:
      AsNode(target).SetLocalRotation(RotationAt(record, eased, loop));
      break;
    case TweenProperty::kLocalScale:
      AsNode(target).SetLocalScale(VectorAt(record, eased, loop));
      break;
    case TweenProperty::kFloat:
      record.setFloat(VectorAt(record, eased, loop).x);
      break;
    case TweenProperty::kVector:
      record.setVector(VectorAt(record, eased, loop));
      break;
    case TweenProperty::kCallback:
    case TweenProperty::kSequence:
      break;
  }
}

}  // namespace fw
