#pragma once
// Triangle geometry: vertex positions, texture coordinates, normals and an index list, three
// indices per triangle. A mesh is a shared resource (std::shared_ptr<Mesh>): mesh holders, the
// renderer and mesh colliders may all point at the same one. Front faces wind clockwise seen
// from the front, so a triangle (a, b, c) faces along Cross(b - a, c - a).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/render/PrimitiveShape.h"

namespace fw {

/// Editable triangle geometry.
class Mesh {
 public:
  Mesh() = default;

  /// The shared instance of a built-in shape. It is shared by every user: copy it (Mesh copy =
  /// *Mesh::Primitive(...)) before editing.
  static std::shared_ptr<Mesh> Primitive(PrimitiveShape shape);

  /// Removes every vertex, coordinate, normal and triangle.
  void Clear();

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<int32_t>& triangles() const { return triangles_; }
  size_t vertexCount() const { return vertices_.size(); }

  /// Replaces the positions and recomputes the bounds. Texture coordinates and normals of a
  /// different count are dropped; the triangles must still index existing vertices.
  void SetVertices(std::span<const Vector3> vertices);
  /// Replaces the texture coordinates: one per vertex, or none.
  void SetUVs(std::span<const Vector2> uv);
  /// Replaces the normals: one per vertex, or none.
  void SetNormals(std::span<const Vector3> normals);
  /// Replaces the triangles: a multiple of three indices, each naming an existing vertex.
  void SetTriangles(std::span<const int32_t> triangles);

  /// Smooth normals: each vertex gets the area-weighted average of its triangles' facing;
  /// vertices that no triangle uses get the zero vector.
  void RecalculateNormals();
  /// Recomputes the box around the vertices (an empty box at the origin without any).
  void RecalculateBounds();
  /// The box around the vertices, in the mesh's own space.
  const Bounds& bounds() const { return bounds_; }

  /// Increases with every change, so a renderer knows when to upload the mesh again.
  uint64_t version() const { return version_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Vector3> normals_;
  std::vector<int32_t> triangles_;
  Bounds bounds_;
  uint64_t version_ = 0;
};

}  // namespace fw
