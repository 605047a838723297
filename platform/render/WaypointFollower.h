#pragma once
// Moves its object from waypoint to waypoint at a steady speed, each frame while enabled.
// Waypoints are world positions, set in the scene file. The object first heads for waypoint 0
// from wherever it stands; after the last one it heads for waypoint 0 again when looping, and
// otherwise stops there. Disabling the component stops the object where it is, and enabling it
// resumes toward the same waypoint. The node is moved directly, so a body on the object should
// be kinematic.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace fw {

/// Patrols an object along a list of world positions.
class WaypointFollower : public Component {
 public:
  FW_COMPONENT(WaypointFollower)

  std::vector<Vector3> waypoints;  ///< World positions, visited in order.
  float speed = 2.0f;              ///< Units per second.
  bool loop = true;                ///< After the last waypoint, go on to the first.
  bool faceMovement = false;       ///< Turn the object's forward along its path.
  float turnSpeed = 0.0f;          ///< Degrees per second for faceMovement; 0 turns at once.

  void Fields(FieldVisitor& v) override;
  std::string ValidateFields() const override;

  /// The index of the waypoint it is heading for.
  size_t targetIndex() const { return target_; }
  /// Reached the last waypoint without looping.
  bool finished() const { return finished_; }
  /// Heads for waypoint 0 again.
  void Restart();

 protected:
  void Update() override;

 private:
  /// The rotation toward `direction` this frame allows.
  Quaternion Facing(const Vector3& direction, float seconds) const;

  size_t target_ = 0;
  bool finished_ = false;
};

}  // namespace fw
