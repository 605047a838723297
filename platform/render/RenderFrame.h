#pragma once
// What one frame shows, flattened out of the scene for a renderer that knows nothing of
// components: the camera's view, the meshes with their world placement and colour, and the
// trails, lines and particles as world-space points. Material pointers are valid until the
// scene next changes; a renderer draws the frame at once and keeps none of them.

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace fw {

class Mesh;
class Material;

/// A snapshot of everything drawn this frame.
struct RenderFrame {
  /// The main camera's view.
  struct View {
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    Vector3 position;
    Color background;
  };
  /// A mesh renderer's mesh.
  struct MeshItem {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 localToWorld;
    Color color;                         ///< The material's main colour.
    const Material* material = nullptr;  ///< The renderer's own copy or shared one; may be none.
  };
  /// A trail's ribbon, oldest point (the tail) first and the head last.
  struct Trail {
    std::vector<Vector3> points;
    float headWidth = 1.0f;
    float tailWidth = 0.0f;
    Color headColor;  ///< Times the material's colour, as for the tail.
    Color tailColor;
    const Material* material = nullptr;
  };
  /// A line renderer's strip, in world space.
  struct Line {
    std::vector<Vector3> points;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor;  ///< Times the material's colour, as for the end.
    Color endColor;
    bool loop = false;
    const Material* material = nullptr;
  };
  /// One particle, drawn as a camera-facing square.
  struct Sprite {
    Vector3 position;
    float size = 1.0f;
    Color color;
  };
  /// One particle system's live particles in world space.
  struct Particles {
    std::vector<Sprite> sprites;
  };

  std::optional<View> view;  ///< None without a main camera.
  std::vector<MeshItem> meshes;
  std::vector<Trail> trails;
  std::vector<Line> lines;
  std::vector<Particles> particles;
};

}  // namespace fw
