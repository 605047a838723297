#include "platform/physics/bullet/MeshEdges.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace fw::detail {
namespace {

int installed = 0;

// Bullet keeps the mesh second in a manifold between a convex shape and a mesh; for anything
// else the utility finds no triangle on that side and leaves the point alone.
bool AdjustMeshContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                       const btCollisionObjectWrapper* wrap1, int part1, int index1) {
  btAdjustInternalEdgeContacts(point, wrap1, wrap0, part1, index1);
  return false;
}

}  // namespace

MeshEdges::MeshEdges() {
  if (installed++ == 0) gContactAddedCallback = &AdjustMeshContact;
}

MeshEdges::~MeshEdges() {
  if (--installed == 0) gContactAddedCallback = nullptr;
}

void MeshEdges::Prepare(btBvhTriangleMeshShape& mesh, btTriangleInfoMap& edges) {
  btGenerateInternalEdgeInfo(&mesh, &edges);
  mesh.setTriangleInfoMap(&edges);
}

bool MeshEdges::Smoothed(const btCollisionShape& shape) {
  return shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

}  // namespace fw::detail
