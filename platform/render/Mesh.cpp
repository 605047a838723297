/*
 * Holds vertex data, triangle indices and a bounding box, and raises `version_` on each change so
 * that a holder can notice it. Vertices come first when filling a mesh, because the other setters
 * check against their count.
 */
#include "platform/render/Mesh.h"

#include <array>

#include "platform/core/Assert.h"
#include "platform/render/PrimitiveMeshes.h"

namespace fw {

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveShape shape) {
  // Built once on the first call and then shared, so an edit to a returned mesh shows for every
  // user of that shape. The order must match the enum's values, which index the array.
  static const std::array<std::shared_ptr<Mesh>, 5> shapes = {
      BuildPrimitiveMesh(PrimitiveShape::kBox), BuildPrimitiveMesh(PrimitiveShape::kSphere),
      BuildPrimitiveMesh(PrimitiveShape::kCapsule), BuildPrimitiveMesh(PrimitiveShape::kCylinder),
      BuildPrimitiveMesh(PrimitiveShape::kPlane)};
  return shapes[static_cast<size_t>(shape)];
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  normals_.clear();
  triangles_.clear();
  bounds_ = {};
  ++version_;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
  // Checked before anything is replaced. To go below an index in use, call Clear or set smaller
  // triangles first.
  for (int32_t index : triangles_) {
    FW_ASSERT(static_cast<size_t>(index) < vertices.size(),
              "Mesh::SetVertices: the triangles index vertices beyond the new count");
  }
  vertices_.assign(vertices.begin(), vertices.end());
  // With an unchanged count the old coordinates and normals stay, so moved vertices need
  // RecalculateNormals to be lit by their new shape.
  if (uv_.size() != vertices_.size()) uv_.clear();
  if (normals_.size() != vertices_.size()) normals_.clear();
  // Raises the version as well, so this method does not do it itself.
  RecalculateBounds();
}

void Mesh::SetUVs(std::span<const Vector2> uv) {
  FW_ASSERT(uv.empty() || uv.size() == vertices_.size(),
            "Mesh::SetUVs: one texture coordinate per vertex");
  uv_.assign(uv.begin(), uv.end());
  ++version_;
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
  FW_ASSERT(normals.empty() || normals.size() == vertices_.size(),
            "Mesh::SetNormals: one normal per vertex");
  normals_.assign(normals.begin(), normals.end());
  ++version_;
}

void Mesh::SetTriangles(std::span<const int32_t> triangles) {
  FW_ASSERT(triangles.size() % 3 == 0, "Mesh::SetTriangles: three indices per triangle");
  for (int32_t index : triangles) {
    FW_ASSERT(index >= 0 && static_cast<size_t>(index) < vertices_.size(),
              "Mesh::SetTriangles: an index names no vertex");
  }
  triangles_.assign(triangles.begin(), triangles.end());
  ++version_;
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vector3::Zero());
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const auto a = static_cast<size_t>(triangles_[t]);
    const auto b = static_cast<size_t>(triangles_[t + 1]);
    const auto c = static_cast<size_t>(triangles_[t + 2]);
    // The cross product's length is twice the area, which weights larger faces more.
    const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // Vertices shared by faces collect a blend of their directions; corners with separate vertices
    // keep a hard edge.
    normals_[a] += face;
    normals_[b] += face;
    normals_[c] += face;
  }
  for (Vector3& n : normals_) n.Normalize();
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
  } else {
    // Starts at a real vertex, not zero, so a mesh spanning 5 to 6 does not stretch to the origin.
    Vector3 lo = vertices_.front();
    Vector3 hi = lo;
    for (const Vector3& v : vertices_) {
      lo = Vector3::Min(lo, v);
      hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  ++version_;
}

}  // namespace fw
