/*
 * Counts a scene's guards up and down; the last to end calls Sweep.
 */
#include "platform/scene/FreeGuard.h"

#include "platform/scene/Scene.h"

namespace fw {

FreeGuard::FreeGuard(Scene& scene) : scene_(scene) {
  ++scene_.guards_;
}

FreeGuard::~FreeGuard() {
  if (--scene_.guards_ == 0) scene_.Sweep();
}

}  // namespace fw
