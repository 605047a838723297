#pragma once
// A stand-in mesh shape for finding a mesh's inner edges quickly. Bullet's internal-edge
// utility asks its mesh shape, for every triangle, for all triangles overlapping that
// triangle's bounds, and keeps those that share an edge with it; on a large mesh the tree walk
// behind each question is most of the cost, and most triangles it reports only touch a corner.
// This shape answers from a hash grid of the corners and reports only triangles with two
// corners in the bounds grown by the weld distance. A triangle sharing an edge has two
// corners within that distance of the asking triangle's corners, so none is missed, and the
// utility computes the same edges from fewer candidates.

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include <vector>

#include "platform/physics/bullet/CornerGrid.h"

namespace fw::detail {

/// A triangle mesh shape without a tree, answering box queries from a grid of its corners
/// with the triangles that have two corners in the box grown by the weld distance. Only for
/// Bullet's internal-edge utility; queries reuse working space, so one thread at a time.
class EdgeFinderShape final : public btBvhTriangleMeshShape {
 public:
  /// Reads the triangles of `mesh`, which must outlive the finder; `equalVertexThreshold` is
  /// the squared distance below which the edge map takes two vertices for one.
  EdgeFinderShape(btBvhTriangleMeshShape& mesh, btScalar equalVertexThreshold);

  /// Whether every triangle could be read: 16- or 32-bit indices naming existing vertices,
  /// finite float or double vertices. Without that the shape reports nothing.
  bool complete() const { return complete_; }

  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                           const btVector3& aabbMax) const override;

 private:
  struct Source {
    int part;
    int index;
  };

  static bool ReadTriangles(const btStridingMeshInterface& mesh, std::vector<btVector3>& corners,
                            std::vector<Source>& sources);

  // Three corners per triangle, computed as Bullet's own mesh queries compute them.
  std::vector<btVector3> corners_;
  std::vector<Source> sources_;
  bool complete_;
  btScalar margin_;
  CornerGrid grid_;
  mutable CornerGrid::Scratch scratch_;
  mutable std::vector<int> found_;
};

}  // namespace fw::detail
