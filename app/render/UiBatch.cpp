/*
 * Gathers quads on the CPU as plain triangles and sends them to GL in a single upload per draw.
 * Each added quad becomes six vertices and either extends the last run or, when its texture
 * differs, opens a new one; drawing walks the runs in order, so later quads paint over earlier
 * ones. Init must succeed before Draw. Draw leaves the list as it was, so the caller has to Clear
 * it before gathering a new frame.
 */
#include "app/render/UiBatch.h"

#include <cstddef>

#include "app/render/DriverAllocations.h"
#include "app/render/Shaders.h"

namespace app {

UiBatch::~UiBatch() {
  if (buffer_ != 0) gl::DeleteBuffers(1, &buffer_);
  if (vao_ != 0) gl::DeleteVertexArrays(1, &vao_);
}

bool UiBatch::Init(std::string* error) {
  if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment, error)) return false;
  projection_ = program_.Location("uProjection");
  program_.Use();
  program_.Set(program_.Location("uTexture"), 0);
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &buffer_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(UiVertex);
  // The indices and component counts must agree with the UI vertex shader's inputs and with
  // UiVertex. The vertex array remembers the buffer bound above, so that binding has to come
  // before these pointers.
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, x)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, u)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, r)));
  gl::EnableVertexAttribArray(3);
  gl::VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, kind)));
  gl::BindVertexArray(0);
  return true;
}

void UiBatch::Clear() {
  vertices_.clear();
  runs_.clear();
}

void UiBatch::Quad(const fw::Vector3 (&corners)[4], const float (&uv)[4][2], const fw::Color& color,
                   const float (&shape)[4], GLuint texture) {
  // Only neighbouring quads share a run, because merging others would change the painting order.
  // Quads with textures A, A, B, A give three runs: first 0 count 12, first 12 count 6, first 18
  // count 6.
  if (runs_.empty() || runs_.back().texture != texture) {
    runs_.push_back({texture, static_cast<uint32_t>(vertices_.size()), 0});
  }
  auto corner = [&](int i) {
    const fw::Vector3& p = corners[i];
    vertices_.push_back({p.x, p.y, p.z, uv[i][0], uv[i][1], color.r, color.g, color.b, color.a,
                         shape[0], shape[1], shape[2], shape[3]});
  };
  // Two triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
  // quad in order.
  corner(0), corner(1), corner(2);
  corner(0), corner(2), corner(3);
  runs_.back().count += 6;
}

void UiBatch::AddShape(const fw::Vector3 (&corners)[4], fw::Vector2 halfSize, float radius,
                       const fw::Color& color) {
  // An invisible quad is dropped here, so it neither costs vertices nor splits a run.
  if (color.a <= 0.0f) return;
  const float w = halfSize.x, h = halfSize.y;
  // For shapes, uv carries the offset from the rectangle's centre instead of a texture position: a
  // halfSize of (50, 20) runs from (-50, -20) to (50, 20).
  const float uv[4][2] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
  const float shape[4] = {static_cast<float>(Kind::kShape), w, h, radius};
  // Shapes need no texture; they join whatever run is open.
  const GLuint texture = runs_.empty() ? 0 : runs_.back().texture;
  Quad(corners, uv, color, shape, texture);
}

void UiBatch::AddTextured(Kind kind, GLuint texture, const fw::Vector3 (&corners)[4], float u0,
                          float v0, float u1, float v1, const fw::Color& color, float outlineWidth,
                          fw::Vector2 outline) {
  if (color.a <= 0.0f) return;
  // The lower corners take v1 and the upper ones v0, since images are stored top row first.
  const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  const float shape[4] = {static_cast<float>(kind), outlineWidth, outline.x, outline.y};
  Quad(corners, uv, color, shape, texture);
}

size_t UiBatch::Draw(const fw::Matrix4x4& projection) {
  const DriverAllocations unchecked;
  if (vertices_.empty()) return 0;
  program_.Use();
  program_.Set(projection_, projection);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The whole store is replaced on each call, and the runs then index into it by vertex number.
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
  gl::ActiveTexture(GL_TEXTURE0);
  for (const Run& run : runs_) {
    gl::BindTexture(GL_TEXTURE_2D, run.texture);
    gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
  gl::BindVertexArray(0);
  return runs_.size();
}

}  // namespace app
