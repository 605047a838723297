#pragma once
// The tween shortcuts game code calls. Each starts a tween on the tween system of the scene its
// target lives in, with the default ease and returns its handle for further settings. Start values
// are read when the tween starts (the frame after the call, or after its delay); end values are
// fixed here. A tween ends quietly, without completing, once its target is destroyed.

#include <functional>

#include "platform/core/HandleTable.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenModes.h"

namespace fw {

class Node;

namespace tween {

/// Moves `node`'s world position to `to`.
TweenHandle Move(Node& node, const Vector3& to, float duration, bool snapping = false);
/// Moves one axis of `node`'s world position, leaving the other two to whoever sets them.
TweenHandle MoveX(Node& node, float to, float duration);
TweenHandle MoveY(Node& node, float to, float duration);
TweenHandle MoveZ(Node& node, float to, float duration);
/// Moves `node`'s local position to `to`.
TweenHandle LocalMove(Node& node, const Vector3& to, float duration, bool snapping = false);
/// Turns `node`'s world rotation to the Euler angles `eulerTo` (degrees): the shortest way, or
/// through the Euler angles from the current ones with kFastBeyond360, whole turns included.
TweenHandle Rotate(Node& node, const Vector3& eulerTo, float duration,
                   RotateMode mode = RotateMode::kFast);
/// The same for `node`'s local rotation.
TweenHandle LocalRotate(Node& node, const Vector3& eulerTo, float duration,
                        RotateMode mode = RotateMode::kFast);
/// Turns `node`'s world rotation to `to`, the shortest way.
TweenHandle RotateTo(Node& node, const Quaternion& to, float duration);
/// Turns `node` the shortest way until it looks at `worldTarget` with `up` as up; the end
/// rotation is worked out when the tween starts.
TweenHandle LookAt(Node& node, const Vector3& worldTarget, float duration,
                   const Vector3& up = Vector3::Up());
/// Scales `node` locally to `uniformTo` on all three axes.
TweenHandle Scale(Node& node, float uniformTo, float duration);
/// Scales `node` locally to `to`.
TweenHandle Scale(Node& node, const Vector3& to, float duration);
/// Tweens any float through `get` (read once, when the tween starts) and `set`. `target` is
/// what the value belongs to: the tween ends quietly once it is destroyed, and Kill(target)
/// finds the tween.
TweenHandle Float(Referenceable& target, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration);
/// The same for a vector.
TweenHandle Vector(Referenceable& target, std::function<Vector3()> get,
                   std::function<void(Vector3)> set, const Vector3& to, float duration);
/// A new, empty sequence owned by `owner` (a scene object or component, or a node): it ends
/// quietly, without callbacks, once the owner is destroyed. Fill it before the next frame.
SequenceHandle Sequence(const Referenceable& owner);
/// Kills every tween that animates `target` (a node for the node shortcuts), inside sequences
/// too: without `complete` they stop where they are, without callbacks; with it they jump to
/// their end values and complete. Returns how many there were.
int Kill(const Referenceable& target, bool complete = false);

}  // namespace tween
}  // namespace fw
