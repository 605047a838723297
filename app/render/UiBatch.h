#pragma once
// The quads of the UI in one vertex buffer: rectangles with optional rounded corners, glyphs of
// the font atlas and sprites. Quads that share a texture run together into one draw call, so a
// whole canvas of shapes and text is usually one.

#include <cstdint>
#include <string>
#include <vector>

#include "app/render/GlApi.h"
#include "app/render/ShaderProgram.h"
#include "platform/math.h"

namespace app {

/// A corner of a UI quad as the UI program reads it.
struct UiVertex {
  float x, y, z;
  float u, v;
  float r, g, b, a;
  float kind, s1, s2, s3;  ///< See the UI fragment shader.
};

/// A list of UI quads, drawn in the order added.
class UiBatch {
 public:
  /// What fills a quad.
  enum class Kind { kShape = 0, kGlyph = 1, kSprite = 2 };

  UiBatch() = default;
  ~UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;

  /// Builds the program and buffers before the first use; false and why on failure.
  bool Init(std::string* error);
  /// Forgets every quad.
  void Clear();
  /// A rectangle with rounded corners (radius 0: square) through the four corner points
  /// (lower left, lower right, upper right, upper left) of a `halfSize` rectangle.
  void AddShape(const fw::Vector3 (&corners)[4], fw::Vector2 halfSize, float radius,
                const fw::Color& color);
  /// A textured quad: a glyph of the atlas (`outlineWidth` in distance units, `outline` the
  /// grey and alpha of the edge) or a sprite of `texture`.
  void AddTextured(Kind kind, GLuint texture, const fw::Vector3 (&corners)[4], float u0, float v0,
                   float u1, float v1, const fw::Color& color, float outlineWidth = 0,
                   fw::Vector2 outline = {});
  size_t quadCount() const { return vertices_.size() / 6; }
  /// Uploads and draws every quad with `projection`; returns the draw calls made.
  size_t Draw(const fw::Matrix4x4& projection);

 private:
  struct Run {
    GLuint texture;
    uint32_t first;
    uint32_t count;
  };
  void Quad(const fw::Vector3 (&corners)[4], const float (&uv)[4][2], const fw::Color& color,
            const float (&shape)[4], GLuint texture);

  ShaderProgram program_;
  GLint projection_ = -1;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  std::vector<UiVertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace app
