#include "app/core/PilotSteering.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// How often the pilot looks around again, in seconds.
constexpr float kLookMin = 0.25f;
constexpr float kLookMax = 0.5f;
// How far the thumb drifts off the true heading, in degrees.
constexpr float kWobbleStep = 4;
constexpr float kWobbleMax = 9;
// An enemy behind counts as this much farther than one ahead.
constexpr float kBehindPenalty = 0.6f;
// Vehicles are shot at on runs: straight at them, away to one side once this close, and in
// again from this far.
constexpr float kBreakOffDistance = 8;
constexpr float kRunUpDistance = 18;
constexpr float kBreakOffTurn = 110;
// From this far inside the map's edge the pilot turns back toward the middle.
constexpr float kEdgeMargin = 10;

float Heading(float x, float z) {
  return std::atan2(x, z) * fw::mathf::kRad2Deg;
}

fw::Vector2 Flat(const fw::Vector3& v) {
  return {v.x, v.z};
}

}  // namespace

void PilotSteering::Reset() {
  hasTarget_ = false;
  breakingOff_ = false;
  nextLook_ = 0;
  wobble_ = 0;
}

bool PilotSteering::PickTarget(const fw::Vector3& position, const fw::Vector3& forward,
                               LevelEnemies::Living& target) const {
  const fw::Vector2 ahead = Flat(forward).Normalized();
  float best = fw::mathf::kInfinity;
  for (const LevelEnemies::Living& enemy : living_) {
    const fw::Vector2 to = Flat(enemy.position - position);
    const float distance = to.Magnitude();
    const float facing = distance > 0 ? fw::Vector2::Dot(to / distance, ahead) : 1;
    const float cost = distance * (1 + kBehindPenalty * (1 - facing) * 0.5f);
    if (cost < best) {
      best = cost;
      target = enemy;
    }
  }
  return best < fw::mathf::kInfinity;
}

fw::Vector2 PilotSteering::Deflection(const fw::Vector3& position, const fw::Vector3& forward,
                                      float cameraYaw, const LevelEnemies& enemies, double now) {
  if (now >= nextLook_) {
    enemies.FindLiving(living_);
    hasTarget_ = PickTarget(position, forward, target_);
    nextLook_ = now + dice_.Range(kLookMin, kLookMax);
    wobble_ = std::clamp(wobble_ + dice_.Range(-kWobbleStep, kWobbleStep), -kWobbleMax, kWobbleMax);
  }
  fw::Vector2 want = hasTarget_ ? Flat(target_.position - position) : Flat(-position);
  const float distance = want.Magnitude();
  if (!hasTarget_ || !target_.vehicle || distance > kRunUpDistance) breakingOff_ = false;
  if (hasTarget_ && target_.vehicle && distance < kBreakOffDistance) breakingOff_ = true;
  if (breakingOff_) {
    // Veer off to the side the nose is already on, so the turn is the short one.
    const float side = fw::Vector2::Dot({forward.z, -forward.x}, want) >= 0 ? -1.0f : 1.0f;
    const float turn = side * kBreakOffTurn * fw::mathf::kDeg2Rad;
    want = {want.x * std::cos(turn) + want.y * std::sin(turn),
            -want.x * std::sin(turn) + want.y * std::cos(turn)};
  }
  want = want.Normalized();
  // Near the edge, the way back in wins over the way to the target.
  const float inside = kMapHalfSize - kEdgeMargin;
  fw::Vector2 back;
  if (position.x > inside) back.x -= (position.x - inside) / kEdgeMargin;
  if (position.x < -inside) back.x += (-inside - position.x) / kEdgeMargin;
  if (position.z > inside) back.y -= (position.z - inside) / kEdgeMargin;
  if (position.z < -inside) back.y += (-inside - position.z) / kEdgeMargin;
  if (fw::Vector2::Dot(want, back) < 0 || back.Magnitude() > 1) want = want + back * 2.0f;
  if (want.SqrMagnitude() < 1e-6f) want = Flat(forward);

  const float stick = (Heading(want.x, want.y) + wobble_ - cameraYaw) * fw::mathf::kDeg2Rad;
  return {std::sin(stick), std::cos(stick)};
}

}  // namespace app
