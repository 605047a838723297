/*
 * A collider description and a scale go in, and BuildShape hands them to one builder per kind,
 * which fills the result's shape and inner radius. Boxes, spheres and capsules use the scale's
 * absolute values, since their sizes cannot be negative; hulls and triangle meshes scale each
 * vertex with its sign, so a mirrored node gives mirrored geometry. A mesh without usable geometry
 * leaves the shape null, which callers must expect. Triangle meshes also carry their storage and a
 * copy of their source arrays.
 */
#include "platform/physics/bullet/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/MeshEdges.h"

namespace fw::detail {
namespace {

// Bullet keeps a rounding margin around convex shapes; boxes hold it inside their extents,
// hulls add it outside, so hulls get a thin one.
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

Vector3 Abs(const Vector3& v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float MaxComponent(const Vector3& v) {
  return std::max({v.x, v.y, v.z});
}

void BuildBox(BuiltShape& built, const ColliderShape& shape, const Vector3& scale) {
  const Vector3 half = Abs(Vector3::Scale(shape.size, scale)) * 0.5f;
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  const float smallest = std::min({half.x, half.y, half.z});
  // The margin lies inside the box, so a thin box needs a smaller one: a half extent of 0.02 gets
  // 0.01 instead of 0.04.
  box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
  built.innerRadius = smallest;
  built.shape = std::move(box);
}

// A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) becomes 1.5.
// Taking absolute values first is what lets the -3 count.
void BuildSphere(BuiltShape& built, const ColliderShape& shape, const Vector3& scale) {
  const float radius = std::fabs(shape.radius) * MaxComponent(Abs(scale));
  built.shape = std::make_unique<btSphereShape>(radius);
  built.innerRadius = radius;
}

void BuildCapsule(BuiltShape& built, const ColliderShape& shape, const Vector3& scale) {
  const Vector3 s = Abs(scale);
  // The axis indexes the scale below, so a value outside 0 to 2 is pulled to the nearest end.
  const int axis = std::clamp(shape.axis, 0, 2);
  const float across =
      axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
  // The radius follows the larger of the two scales across the axis, the height the scale along
  // it. Unscaled, height 2 and radius 0.5 leave 1 between the cap centres; height 0.8 would leave
  // -0.2, which is raised to 0 and gives a sphere.
  const float radius = std::fabs(shape.radius) * across;
  // The shape's height is the distance between the cap centres.
  const float between = std::max(0.0f, std::fabs(shape.height) * s[axis] - 2.0f * radius);
  if (axis == 0) {
    built.shape = std::make_unique<btCapsuleShapeX>(radius, between);
  } else if (axis == 1) {
    built.shape = std::make_unique<btCapsuleShape>(radius, between);
  } else {
    built.shape = std::make_unique<btCapsuleShapeZ>(radius, between);
  }
  built.innerRadius = radius;
}

void BuildHull(BuiltShape& built, const ColliderShape& shape, const Vector3& scale) {
  if (shape.vertices->empty()) return;
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update, which then runs once after the loop instead of for
  // each point.
  for (const Vector3& v : *shape.vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  btVector3 min;
  btVector3 max;
  hull->getAabb(btTransform::getIdentity(), min, max);
  const btVector3 extent = max - min;
  // Taken from the axis-aligned bounds, not from the hull's faces: half their shortest side.
  built.innerRadius = 0.5f * extent[extent.minAxis()];
  built.shape = std::move(hull);
}

void BuildTriangles(BuiltShape& built, const ColliderShape& shape, const Vector3& scale) {
  const std::vector<Vector3>& vertices = *shape.vertices;
  const std::vector<int32_t>& triangles = *shape.triangles;
  // 32-bit indices, so a large mesh does not run out of them, and three floats per vertex.
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  size_t skipped = 0;
  // One or two indices left over at the end are ignored: 7 indices make two triangles.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int32_t a = triangles[i];
    const int32_t b = triangles[i + 1];
    const int32_t c = triangles[i + 2];
    const auto valid = [&](int32_t index) {
      return index >= 0 && static_cast<size_t>(index) < vertices.size();
    };
    if (!valid(a) || !valid(b) || !valid(c)) {
      ++skipped;
      continue;
    }
    // The last false skips Bullet's search for equal vertices, so each triangle stores its own
    // three corners.
    mesh->addTriangle(ToBt(Vector3::Scale(vertices[static_cast<size_t>(a)], scale)),
                      ToBt(Vector3::Scale(vertices[static_cast<size_t>(b)], scale)),
                      ToBt(Vector3::Scale(vertices[static_cast<size_t>(c)], scale)), false);
  }
  if (skipped > 0) {
    LogWarning("PHYSICS: mesh collider skipped " + std::to_string(skipped) +
               " triangles naming missing vertices");
  }
  // Returning before anything is moved leaves mesh null as well, so ShapeCache::Keep drops the
  // result.
  if (mesh->getNumTriangles() == 0) return;
  // The shape points to the mesh without owning it; moving the owning pointers below leaves both
  // objects at the same address.
  auto shapeOfMesh = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
  auto edges = std::make_unique<btTriangleInfoMap>();
  MeshEdges::Prepare(*shapeOfMesh, *edges);
  built.shape = std::move(shapeOfMesh);
  built.mesh = std::move(mesh);
  built.edges = std::move(edges);
  built.innerRadius = 0.0f;
  // The full input is copied, skipped triangles included, because ShapeCache compares it with a
  // later collider's raw arrays.
  built.sourceVertices = vertices;
  built.sourceTriangles = triangles;
  built.sourceScale = scale;
}

}  // namespace

BuiltShape BuildShape(const ColliderShape& shape, const Vector3& scale, bool convex) {
  BuiltShape built;
  switch (shape.kind) {
    case ColliderKind::kBox:
      BuildBox(built, shape, scale);
      break;
    case ColliderKind::kSphere:
      BuildSphere(built, shape, scale);
      break;
    case ColliderKind::kCapsule:
      BuildCapsule(built, shape, scale);
      break;
    case ColliderKind::kMesh:
      if (convex) {
        BuildHull(built, shape, scale);
      } else {
        BuildTriangles(built, shape, scale);
      }
      break;
  }
  return built;
}

}  // namespace fw::detail
