// HovercraftControl: the target scan and the guns.

#include <algorithm>

#include "game/enemies/Obstacle.h"
#include "game/enemies/Tank.h"
#include "game/hovercraft/ExplodingProjectile.h"
#include "game/hovercraft/HovercraftControl.h"
#include "platform/random.h"

namespace game {
namespace {

// Targets within this many degrees either side of the hull's heading are aimed at.
constexpr float kConeHalfAngle = 15;
// The gun aims this far above a target's origin: higher on a tank's turret.
constexpr float kAimRise = 1;
constexpr float kTankAimRise = 2;
// The gun's rotation relative to its parent when there is nothing to aim at.
constexpr fw::Vector3 kGunRest{0, 90, 0};

}  // namespace

fw::Routine HovercraftControl::ScanAndShoot() {
  for (;;) {
    const std::span<const Candidate> candidates = FindCandidates();
    Obstacle* target = PickTarget(candidates);
    if (gun) {
      if (target) {
        const float rise = target->object().GetComponent<Tank>() ? kTankAimRise : kAimRise;
        gun->LookAt(target->node().position() + fw::Vector3::Up() * rise);
      } else {
        gun->SetLocalEulerAngles(kGunRest);
      }
    }
    // Anything in range sets both barrels off, aimed or not. The second barrel waits out one
    // extra interval the first time, so the two fire in turn.
    if (!candidates.empty() && barrels.size() >= 2) {
      Fire(barrels[0]);
      if (firstTime) {
        firstTime = false;
        barrels[1].lastFiredTime = fw::Time::time() + fireRate;
      }
      Fire(barrels[1]);
    }
    co_await fw::NextFrame();
  }
}

std::span<const HovercraftControl::Candidate> HovercraftControl::FindCandidates() {
  const fw::Vector3 position = node().position();
  fw::Physics::world().OverlapSphere(position, scanRadius, scanHits_, enemyLayer);
  candidates_.clear();
  for (fw::Collider* collider : scanHits_) {
    // A collider without an obstacle on it or above it (a dropped gun, a helper) is no target.
    Obstacle* obstacle = collider->object().GetComponentInParent<Obstacle>();
    if (!obstacle) continue;
    candidates_.push_back(
        {obstacle, obstacle->DistanceFromHovercraft(position), candidates_.size()});
  }
  // The query's order breaks ties, which keeps the sort stable without a scratch buffer.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
  });
  return candidates_;
}

Obstacle* HovercraftControl::PickTarget(std::span<const Candidate> candidates) const {
  const fw::Vector3 from = gun ? gun->position() : node().position();
  const fw::Vector3 ahead = node().forward();
  const fw::Vector3 up = node().up();
  for (const Candidate& candidate : candidates) {
    const fw::Vector3 toTarget = candidate.obstacle->node().position() - from;
    const float angle = fw::Vector3::SignedAngle(toTarget, ahead, up);
    if (angle >= -kConeHalfAngle && angle <= kConeHalfAngle) return candidate.obstacle;
  }
  return nullptr;
}

void HovercraftControl::Fire(Barrel& barrel) {
  const float now = fw::Time::time();
  if (now - barrel.lastFiredTime <= fireRate) return;
  if (bombList.empty() || !bombList[0] || !barrel.spawnPosition) return;
  const fw::ProjectilePreset& preset = *bombList[0];
  fw::Node& muzzle = *barrel.spawnPosition;
  const fw::Vector3 at = muzzle.position();
  const fw::Quaternion facing = muzzle.rotation();

  if (preset.muzzleFlare) scene().Instantiate(*preset.muzzleFlare, at, facing, &muzzle);
  if (preset.hasShells && preset.shellTemplate && shell) {
    scene().Instantiate(*preset.shellTemplate, shell->position(), shell->rotation(), shell.Get());
  }
  if (preset.bodyTemplate) {
    fw::SceneObject& projectile = scene().Instantiate(*preset.bodyTemplate, at, facing, &muzzle);
    if (auto* exploding = projectile.GetComponent<ExplodingProjectile>()) {
      exploding->damage = weaponLevel.damage;
      exploding->radius = weaponLevel.radius;
    }
    if (auto* body = projectile.GetComponent<fw::PhysicsBody>()) {
      const float impulse = fw::Random::Range(preset.minImpulse, preset.maxImpulse);
      body->AddForce(muzzle.forward() * impulse, fw::ForceMode::kImpulse);
    }
    projectile.node().SetParent(nullptr, true);
  }
  barrel.lastFiredTime = now;
}

}  // namespace game
