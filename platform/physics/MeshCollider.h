#pragma once
// A collider made of a triangle mesh: level terrain and shapes built at run time from a mesh's
// arrays. As a plain triangle mesh it is for static colliders; switched to convex it collides as
// the convex hull of its vertices, which is also how it moves when a body carries it.

#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace fw {

/// Triangles (or their convex hull) in the node's local space, scaled with the node.
class MeshCollider final : public Collider {
 public:
  FW_COMPONENT(MeshCollider)

  /// Vertex positions. Scene files may carry a small mesh here; code calls SetMesh.
  std::vector<Vector3> vertices;
  /// Three vertex indices per triangle.
  std::vector<int32_t> triangles;
  /// Collide as the convex hull of the vertices.
  bool convex = false;

  void Fields(FieldVisitor& v) override;
  /// Rejects a triangle list that is not whole triangles or names a missing vertex.
  std::string ValidateFields() const override;
  ColliderShape shape() const override;

  /// Replaces the mesh (copies of a mesh's vertex and index arrays); a live collider is rebuilt.
  void SetMesh(const std::vector<Vector3>& newVertices, const std::vector<int32_t>& newTriangles);
  /// Switches between the triangles and their convex hull; works on a live collider.
  void SetConvex(bool value);

 private:
  uint64_t revision_ = 0;
};

}  // namespace fw
