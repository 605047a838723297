/*
 * Tweens the field of view through a Handle rather than the reference; once that is empty, reading
 * gives `to` and writing does nothing.
 */
#include "platform/render/CameraTweens.h"

#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace fw::tween {

TweenHandle FieldOfView(Camera& camera, float to, float duration) {
  const Handle<Camera> target(camera);
  return Float(
      camera, [target, to] { return target ? target->fieldOfView : to; },
      [target](float degrees) {
        if (Camera* c = target.Get()) c->fieldOfView = degrees;
      },
      to, duration);
}

}  // namespace fw::tween
