#pragma once
// The geometry a collider asks for, in its node's local space before scaling.

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace fw {

/// The kinds of collider geometry.
enum class ColliderKind { kBox, kSphere, kCapsule, kMesh };

/// A collider's geometry. The physics world compares it with what it built to notice changes,
/// so two descriptions are equal when they would build the same shape.
struct ColliderShape {
  ColliderKind kind = ColliderKind::kBox;
  /// Box: full extents along the local axes.
  Vector3 size;
  /// Sphere and capsule radius.
  float radius = 0.0f;
  /// Capsule: full height along its axis, caps included.
  float height = 0.0f;
  /// Capsule axis: 0 = X, 1 = Y, 2 = Z.
  int axis = 1;
  /// Mesh: vertex positions and three indices per triangle (owned by the collider).
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<int32_t>* triangles = nullptr;
  /// Mesh: bumped by the collider whenever its mesh data changes.
  uint64_t meshRevision = 0;
  /// Mesh: collide as the convex hull of the vertices instead of the triangles.
  bool convex = false;

  friend bool operator==(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.size == b.size && a.radius == b.radius && a.height == b.height &&
           a.axis == b.axis && a.vertices == b.vertices && a.meshRevision == b.meshRevision &&
           a.convex == b.convex;
  }
};

}  // namespace fw
