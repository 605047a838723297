#pragma once
// Triangle-mesh shapes kept for a while after their colliders let go of them. Building a large
// mesh (its triangle tree and the inner edges that keep it smooth) takes long, and a level that
// loads again builds the very same ground: the new collider takes over the shape the old one
// left, instead of building it again. Only triangle meshes are kept (every other shape builds
// in moments), only a few, and only while no collider uses them.

#include <vector>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/bullet/ShapeFactory.h"

namespace fw::detail {

/// The world's idle triangle-mesh shapes, newest last.
class ShapeCache {
 public:
  /// The shape of `shape` at world `scale` (see BuildShape): an idle one built from identical
  /// arrays at the same scale when there is one, else a new one.
  BuiltShape Build(const ColliderShape& shape, const Vector3& scale, bool convex);
  /// Takes a shape no collider uses any more and no Bullet object holds. A triangle mesh is kept
  /// (the oldest idle one goes when too many wait); anything else is dropped at once.
  void Keep(BuiltShape&& built);

  /// Shapes waiting to be taken over.
  size_t idleCount() const { return idle_.size(); }

 private:
  std::vector<BuiltShape> idle_;
};

}  // namespace fw::detail
