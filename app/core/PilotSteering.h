#pragma once
// How the autopilot steers while a level is played: the way a decent player holds the stick.
// It picks the nearest living enemy, preferring one ahead to one behind, and keeps the
// hovercraft's nose (and so the gun's narrow cone) on it; it makes runs at vehicles and swings
// away before it would ram them, and turns back from the edge of the map. Like a person it
// reconsiders only now and then, and its thumb is never quite exact.

#include <vector>

#include "app/core/LevelEnemies.h"
#include "app/core/PilotDice.h"
#include "platform/math.h"

namespace app {

/// Where to hold the stick.
class PilotSteering {
 public:
  /// Keeps this far from the map's edge, in units from the centre along each axis.
  static constexpr float kMapHalfSize = 90;

  explicit PilotSteering(PilotDice& dice) : dice_(dice) {}

  /// Forgets the previous level's target.
  void Reset();
  /// The stick's deflection (-1..1 on each axis, relative to the camera's heading `cameraYaw`
  /// in degrees) for a hovercraft at `position` heading `forward`, at game time `now`.
  fw::Vector2 Deflection(const fw::Vector3& position, const fw::Vector3& forward, float cameraYaw,
                         const LevelEnemies& enemies, double now);

 private:
  /// The living enemy a person would go for next, or false when none is left.
  bool PickTarget(const fw::Vector3& position, const fw::Vector3& forward,
                  LevelEnemies::Living& target) const;

  PilotDice& dice_;
  std::vector<LevelEnemies::Living> living_;
  LevelEnemies::Living target_;
  bool hasTarget_ = false;
  bool breakingOff_ = false;  // swinging away from a vehicle before the next run at it
  double nextLook_ = 0;
  float wobble_ = 0;  // degrees off the true heading
};

}  // namespace app
