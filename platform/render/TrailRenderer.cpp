/*
 * Ages and records a trail's points once a frame, and joins them with the node's current position
 * when asked for the ribbon.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace fw {

void TrailRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("emitting", emitting);
  v("time", time);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
  v("minVertexDistance", minVertexDistance);
}

std::vector<Vector3> TrailRenderer::Positions() const {
  std::vector<Vector3> positions;
  positions.reserve(points_.size() + 1);
  for (const Point& p : points_) positions.push_back(p.position);
  if (emitting) positions.push_back(node().position());
  return positions;
}

void TrailRenderer::LateUpdate() {
  // Points are stored in time order, so expiry stops at the first young one: with time 5, a point
  // recorded at 2 goes at 7.
  const float now = scene().clock().time();
  while (!points_.empty() && now - points_.front().time >= time) points_.pop_front();
  if (!emitting || time <= 0) return;
  const Vector3 here = node().position();
  // Squared lengths avoid a square root.
  if (points_.empty() ||
      (here - points_.back().position).SqrMagnitude() >= minVertexDistance * minVertexDistance) {
    points_.push_back({here, now});
  }
}

}  // namespace fw
