#pragma once
// The rigid-body world. (Filled in by the physics module.)

namespace fw {

struct ProjectSettings;

/// Bodies, colliders and joints of the live scene.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(const ProjectSettings& /*settings*/) {}
  /// Advances the world by one fixed step and delivers its contact callbacks.
  void Step(float /*fixedDeltaTime*/) {}
};

}  // namespace fw
