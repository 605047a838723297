#pragma once
// A polyline through a list of points, in world space or in its node's space, with a width and
// a colour that blend from its start to its end.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace fw {

/// A renderer of a line strip.
class LineRenderer : public Renderer {
 public:
  FW_COMPONENT(LineRenderer)

  float startWidth = 1.0f;            ///< Width at the first point.
  float endWidth = 1.0f;              ///< Width at the last point.
  Color startColor = Color::White();  ///< Colour at the first point.
  Color endColor = Color::White();    ///< Colour at the last point.
  bool useWorldSpace = true;          ///< Points are world positions, else in the node's space.
  bool loop = false;                  ///< Joins the last point back to the first.

  void Fields(FieldVisitor& v) override;

  size_t positionCount() const { return positions_.size(); }
  /// Resizes the point list; new points are at the origin.
  void SetPositionCount(size_t count) { positions_.resize(count); }
  /// Point `index` (below positionCount()).
  const Vector3& GetPosition(size_t index) const;
  void SetPosition(size_t index, const Vector3& position);
  /// Replaces every point.
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }
  /// Sets both ends' width.
  void SetWidth(float width) { startWidth = endWidth = width; }

  /// The points in world space.
  std::vector<Vector3> WorldPositions() const;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace fw
