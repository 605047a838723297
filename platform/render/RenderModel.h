#pragma once
// The walk from a scene to what it shows: every renderer that is enabled on an active object,
// in creation order, and the main camera. Renderers and particle systems list themselves in the
// scene's registry under RenderModel while enabled, so the walk touches only them.

#include "platform/render/RenderFrame.h"

namespace fw {

class Scene;

/// Collects a RenderFrame from a scene.
class RenderModel {
 public:
  RenderModel() = delete;

  /// What `scene` shows now.
  static RenderFrame Collect(const Scene& scene);
  /// The same into `frame`, reusing its storage.
  static void Collect(const Scene& scene, RenderFrame& frame);
};

}  // namespace fw
