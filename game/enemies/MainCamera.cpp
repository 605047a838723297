/*
 * Keeps one camera between calls: Get returns it while it passes all three checks, otherwise
 * searches again and stores the result.
 */
#include "game/enemies/MainCamera.h"

namespace game {

fw::Handle<fw::Camera> MainCamera::cached;

fw::Camera* MainCamera::Get() {
  fw::Camera* camera = cached.Get();
  if (camera != nullptr && camera->isActiveAndEnabled() &&
      camera->object().CompareTag("MainCamera")) {
    return camera;
  }
  camera = fw::MainCamera();
  cached = camera;
  return camera;
}

}  // namespace game
