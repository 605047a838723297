#pragma once
// One UI element under a screen point. Results point into the scene and are meant for use in
// the frame they were made; keep handles, not results, across frames.

#include <cstdint>

namespace fw {

class Canvas;
class Graphic;
class SceneObject;

/// A graphic hit by UiSystem::Raycast.
struct UiRaycastResult {
  /// The object carrying the graphic.
  SceneObject* object = nullptr;
  Graphic* graphic = nullptr;
  /// The canvas whose tree holds it.
  const Canvas* canvas = nullptr;
  /// The canvas's sort order.
  int32_t sortOrder = 0;
  /// Objects between the graphic's and the canvas's (0 on the canvas itself).
  int depth = 0;
  /// The graphic's place in its canvas's draw order, 0 first; higher is drawn on top.
  int drawIndex = 0;
};

}  // namespace fw
