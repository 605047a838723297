/*
 * Lends its own vertex and index arrays to the physics world by pointer, along with a revision
 * number that marks each new content.
 */
#include "platform/physics/MeshCollider.h"

namespace fw {

void MeshCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v("vertices", vertices);
  v("triangles", triangles);
  v("convex", convex);
}

std::string MeshCollider::ValidateFields() const {
  if (triangles.size() % 3 != 0) return "triangles must hold three indices per triangle";
  for (int32_t index : triangles) {
    // With four vertices, indices 0 to 3 pass, while 4 and -1 are rejected.
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
      return "triangle index " + std::to_string(index) + " names no vertex";
    }
  }
  return {};
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderKind::kMesh;
  s.vertices = &vertices;
  s.triangles = &triangles;
  s.meshRevision = revision_;
  s.convex = convex;
  return s;
}

void MeshCollider::SetMesh(const std::vector<Vector3>& newVertices,
                           const std::vector<int32_t>& newTriangles) {
  vertices = newVertices;
  triangles = newTriangles;
  // The vectors keep their addresses when assigned, so comparing pointers in ColliderShape cannot
  // reveal new content; the higher revision makes the two shapes unequal.
  ++revision_;
  ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
  convex = value;
  ShapeChanged();
}

}  // namespace fw
