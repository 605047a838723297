#include "platform/physics/bullet/ShapeCache.h"

#include <algorithm>

namespace fw::detail {
namespace {

// Enough for the grounds of a level and the one loading after it.
constexpr size_t kIdleKept = 4;

// Bit for bit: a mesh that differs by float noise is another mesh.
bool Same(const Vector3& a, const Vector3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool BuiltFrom(const BuiltShape& built, const ColliderShape& shape, const Vector3& scale) {
  const std::vector<Vector3>& vertices = *shape.vertices;
  return Same(built.sourceScale, scale) && built.sourceTriangles == *shape.triangles &&
         built.sourceVertices.size() == vertices.size() &&
         std::equal(vertices.begin(), vertices.end(), built.sourceVertices.begin(),
                    [](const Vector3& a, const Vector3& b) { return Same(a, b); });
}

}  // namespace

BuiltShape ShapeCache::Build(const ColliderShape& shape, const Vector3& scale, bool convex) {
  if (shape.kind == ColliderKind::kMesh && !convex) {
    // Newest first: a level loading again finds the ground it just left.
    for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
      if (!BuiltFrom(*it, shape, scale)) continue;
      BuiltShape found = std::move(*it);
      idle_.erase(std::next(it).base());
      return found;
    }
  }
  return BuildShape(shape, scale, convex);
}

void ShapeCache::Keep(BuiltShape&& built) {
  if (!built.mesh) return;
  idle_.push_back(std::move(built));
  if (idle_.size() > kIdleKept) idle_.erase(idle_.begin());
}

}  // namespace fw::detail
