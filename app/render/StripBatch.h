#pragma once
// Trails and line renderers as camera-facing ribbons, and collider wireframes as lines: all of a
// frame's in one vertex buffer, each ribbon a range of it for the back-to-front pass.

#include <cstdint>
#include <span>
#include <vector>

#include "app/render/GlApi.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace app {

struct ViewSetup;

/// Ribbon and line geometry of one frame.
class StripBatch {
 public:
  /// One ribbon: its triangles' range and where it sits along the view.
  struct Ribbon {
    uint32_t first = 0;
    uint32_t count = 0;
    float depth = 0;
  };

  StripBatch();
  ~StripBatch();
  StripBatch(const StripBatch&) = delete;
  StripBatch& operator=(const StripBatch&) = delete;

  /// Starts a frame's geometry.
  void Clear();
  /// A ribbon through `points`, widths and colours blending from the first point to the last.
  void AddRibbon(std::span<const fw::Vector3> points, float startWidth, float endWidth,
                 const fw::Color& startColor, const fw::Color& endColor, bool loop,
                 const ViewSetup& view);
  /// The wireframe of a collider, as lines.
  void AddWireframe(const fw::DebugShape& shape, const fw::Color& color);
  /// Sends the geometry to the GPU.
  void Upload();

  const std::vector<Ribbon>& ribbons() const { return ribbons_; }
  /// Draws one ribbon's triangles (the strip program bound).
  void DrawRibbon(const Ribbon& ribbon) const;
  /// Draws every wireframe line.
  void DrawLines() const;
  bool hasLines() const { return lineCount_ > 0; }

 private:
  struct Vertex {
    float x, y, z;
    float r, g, b, a;
  };
  void Push(const fw::Vector3& p, const fw::Color& c);
  void Line(const fw::Vector3& a, const fw::Vector3& b, const fw::Color& c);
  void Circle(const fw::Vector3& centre, const fw::Vector3& u, const fw::Vector3& v, float radius,
              const fw::Color& c);

  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  std::vector<Vertex> triangles_;
  std::vector<Vertex> lines_;
  std::vector<Ribbon> ribbons_;
  uint32_t lineFirst_ = 0;
  uint32_t lineCount_ = 0;
};

}  // namespace app
