#pragma once
// The camera's tween shortcut, beside the node shortcuts of the tween module.

#include "platform/tween/TweenHandle.h"

namespace fw {

class Camera;

namespace tween {

/// Tweens `camera`'s vertical field of view to `to` degrees over `duration` seconds, with the
/// default ease. The tween belongs to the camera component: Kill(camera) finds it, and it ends
/// quietly once the camera is destroyed.
TweenHandle FieldOfView(Camera& camera, float to, float duration);

}  // namespace tween
}  // namespace fw
