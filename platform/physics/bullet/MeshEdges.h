#pragma once
// Smooth seams on triangle meshes. A box sliding over flat ground made of triangles meets the
// edges between them, where Bullet may report a contact with a normal across the edge, which
// lifts the box or shoves it aside. Bullet's internal-edge utility knows which edges are inner
// ones and turns such contacts to the face normal, so the mesh acts as one surface.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

namespace fw::detail {

/// Installs the contact callback that adjusts contacts on triangle meshes, for as long as one
/// lives (a world holds one).
class MeshEdges {
 public:
  MeshEdges();
  ~MeshEdges();
  MeshEdges(const MeshEdges&) = delete;
  MeshEdges& operator=(const MeshEdges&) = delete;

  /// Finds the inner edges of `mesh` into `edges`, which must live as long as the mesh.
  static void Prepare(btBvhTriangleMeshShape& mesh, btTriangleInfoMap& edges);
  /// Whether contacts with `shape` need adjusting: it is a triangle mesh.
  static bool Smoothed(const btCollisionShape& shape);
  /// The collision flag that makes Bullet call the callback for an object's contacts.
  static constexpr int kFlag = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
};

}  // namespace fw::detail
