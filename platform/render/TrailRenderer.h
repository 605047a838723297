#pragma once
// A ribbon behind a moving object. After each frame's motion it records its node's world
// position once the node has moved at least minVertexDistance from the newest point; points
// older than `time` seconds of game time drop off the tail. The node's current position is the
// trail's head. A disabled trail is hidden and forgets its points.

#include <deque>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace fw {

/// A renderer of the path its object moved along.
class TrailRenderer : public Renderer {
 public:
  FW_COMPONENT(TrailRenderer)

  /// One recorded position and the game time it was recorded at.
  struct Point {
    Vector3 position;
    float time = 0;
  };

  bool emitting = true;               ///< Records new points; existing points age either way.
  float time = 5.0f;                  ///< Seconds a point lives.
  float startWidth = 1.0f;            ///< Width at the head, in world units.
  float endWidth = 0.0f;              ///< Width at the tail, where points expire.
  Color startColor = Color::White();  ///< Colour at the head, times the material's.
  Color endColor = Color::White();    ///< Colour at the tail.
  float minVertexDistance = 0.1f;     ///< Movement needed before a new point is recorded.

  void Fields(FieldVisitor& v) override;

  /// The recorded points, oldest first.
  const std::deque<Point>& points() const { return points_; }
  /// The points' positions oldest first, followed by the head (the node's position) while
  /// emitting.
  std::vector<Vector3> Positions() const;
  /// Sets both ends' width.
  void SetWidth(float width) { startWidth = endWidth = width; }
  /// Forgets every point.
  void Clear() { points_.clear(); }

 protected:
  void LateUpdate() override;
  void OnDisable() override {
    Renderer::OnDisable();
    Clear();
  }

 private:
  std::deque<Point> points_;
};

}  // namespace fw
