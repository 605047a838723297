#pragma once
// Builds the Bullet shape of a collider, with the node's scale baked in.

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <vector>

#include "platform/physics/ColliderShape.h"

namespace fw::detail {

/// A Bullet shape with the storage it needs.
struct BuiltShape {
  /// Triangle storage of a triangle-mesh shape and its inner edges (declared first: they
  /// outlive the shape).
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btTriangleInfoMap> edges;
  /// The shape; null when the collider has no geometry (an empty mesh).
  std::unique_ptr<btCollisionShape> shape;
  /// Radius of the largest sphere the shape surely holds, for swept collision.
  float innerRadius = 0.0f;
  /// What a triangle-mesh shape was built from, so an identical mesh can take it over.
  std::vector<Vector3> sourceVertices;
  std::vector<int32_t> sourceTriangles;
  Vector3 sourceScale;
};

/// The shape of `shape` at world `scale`; `convex` makes a mesh its convex hull.
BuiltShape BuildShape(const ColliderShape& shape, const Vector3& scale, bool convex);

}  // namespace fw::detail
