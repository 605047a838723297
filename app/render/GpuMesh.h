#pragma once
// A mesh's geometry on the GPU: one vertex array with interleaved position, normal and texture
// coordinate, and the index list. The per-instance attributes (placement, normal matrix, colour)
// come from an InstanceBuffer bound at draw time, so one draw call draws every copy.

#include <cstdint>
#include <vector>

#include "app/render/GlApi.h"

namespace fw {
class Mesh;
}

namespace app {

/// Attribute locations every mesh program uses.
namespace attrib {
inline constexpr GLuint kPosition = 0;
inline constexpr GLuint kNormal = 1;
inline constexpr GLuint kUv = 2;
inline constexpr GLuint kModel = 3;         ///< Four columns: 3..6.
inline constexpr GLuint kNormalMatrix = 7;  ///< Three columns: 7..9.
inline constexpr GLuint kColor = 10;
}  // namespace attrib

/// The vertex array of one mesh; re-uploaded when the mesh changes.
class GpuMesh {
 public:
  GpuMesh();
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  /// Copies the mesh's vertices and triangles into the buffers (smooth normals are made up
  /// when the mesh has none).
  void Upload(const fw::Mesh& mesh);
  /// The mesh version last uploaded.
  uint64_t version() const { return version_; }
  /// Binds the vertex array, pointing its instance attributes at `firstInstanceByte` of the
  /// bound instance buffer.
  void Bind(GLuint instanceBuffer, size_t firstInstanceByte) const;
  /// Draws `count` instances of the bound array.
  void Draw(GLsizei count) const;

 private:
  GLuint vao_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLsizei indexCount_ = 0;
  uint64_t version_ = 0;
  std::vector<float> scratch_;  // interleaved vertices, kept for the next upload
};

}  // namespace app
