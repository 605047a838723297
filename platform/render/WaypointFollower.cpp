#include "platform/render/WaypointFollower.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace fw {

void WaypointFollower::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("waypoints", waypoints);
  v("speed", speed);
  v("loop", loop);
  v("faceMovement", faceMovement);
  v("turnSpeed", turnSpeed);
}

std::string WaypointFollower::ValidateFields() const {
  if (speed < 0) return "speed: expected 0 or more";
  if (turnSpeed < 0) return "turnSpeed: expected 0 or more";
  return {};
}

void WaypointFollower::Restart() {
  target_ = 0;
  finished_ = false;
}

void WaypointFollower::Update() {
  if (waypoints.empty() || finished_) return;
  if (target_ >= waypoints.size()) target_ = 0;  // the list shrank
  const float seconds = scene().clock().deltaTime();
  float budget = speed * seconds;
  const Vector3 start = node().position();
  Vector3 here = start;
  // Distance left over at a waypoint carries on toward the next; a lap of coinciding waypoints
  // ends the walk for this frame.
  for (size_t visited = 0; budget > 0 && visited <= waypoints.size(); ++visited) {
    const Vector3 goal = waypoints[target_];
    const float distance = Vector3::Distance(here, goal);
    if (distance > budget) {
      here = Vector3::MoveTowards(here, goal, budget);
      break;
    }
    here = goal;
    budget -= distance;
    if (target_ + 1 < waypoints.size()) {
      ++target_;
    } else if (loop) {
      target_ = 0;
    } else {
      finished_ = true;
      break;
    }
  }
  const Vector3 moved = here - start;
  if (faceMovement && moved.SqrMagnitude() >= 1e-12f) {
    // Placed and turned in one change, so the patrol's subtree is marked once a frame.
    node().SetPositionAndRotation(here, Facing(moved, seconds));
  } else {
    node().SetPosition(here);
  }
}

Quaternion WaypointFollower::Facing(const Vector3& direction, float seconds) const {
  const Quaternion look = Quaternion::LookRotation(direction);
  return turnSpeed > 0 ? Quaternion::RotateTowards(node().rotation(), look, turnSpeed * seconds)
                       : look;
}

}  // namespace fw
