#include "platform/physics/bullet/MeshEdges.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics/bullet/EdgeFinderShape.h"

namespace fw::detail {
namespace {

int liveInstances = 0;

// Bullet keeps the mesh second in a manifold between a convex shape and a mesh; for anything
// else the utility finds no triangle on that side and leaves the point alone.
bool AdjustMeshContact(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                       const btCollisionObjectWrapper* wrap1, int part1, int index1) {
  btAdjustInternalEdgeContacts(point, wrap1, wrap0, part1, index1);
  return false;
}

}  // namespace

MeshEdges::MeshEdges() {
  if (liveInstances++ == 0) gContactAddedCallback = &AdjustMeshContact;
}

MeshEdges::~MeshEdges() {
  if (--liveInstances == 0) gContactAddedCallback = nullptr;
}

void MeshEdges::Prepare(btBvhTriangleMeshShape& mesh, btTriangleInfoMap& edges) {
  // Bullet's utility walks the mesh's tree once per triangle; the finder asks a corner grid
  // instead and yields the same map. A mesh the finder cannot read takes the tree walk.
  EdgeFinderShape finder(mesh, edges.m_equalVertexThreshold);
  btGenerateInternalEdgeInfo(finder.complete() ? &finder : &mesh, &edges);
  mesh.setTriangleInfoMap(&edges);
}

bool MeshEdges::Smoothed(const btCollisionShape& shape) {
  return shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

}  // namespace fw::detail
