/*
 * Stores a line's points and hands them out in world space. Points are kept as given;
 * `useWorldSpace` decides only on reading whether the node's transform applies, so switching it
 * reinterprets the same numbers.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Assert.h"

namespace fw {

void LineRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("positions", positions_);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
  v("useWorldSpace", useWorldSpace);
  v("loop", loop);
}

const Vector3& LineRenderer::GetPosition(size_t index) const {
  FW_ASSERT(index < positions_.size(), "LineRenderer::GetPosition: index beyond positionCount()");
  return positions_[index];
}

void LineRenderer::SetPosition(size_t index, const Vector3& position) {
  FW_ASSERT(index < positions_.size(), "LineRenderer::SetPosition: index beyond positionCount()");
  positions_[index] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  // This also sets the count. The span must not view this line's own points, since assign may not
  // read from the vector it fills.
  positions_.assign(positions.begin(), positions.end());
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> world;
  world.reserve(positions_.size());
  for (const Vector3& p : positions_) world.push_back(node().TransformPoint(p));
  return world;
}

}  // namespace fw
