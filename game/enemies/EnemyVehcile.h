#pragma once
// The base of the enemy vehicles. A vehicle watches a sphere around itself; while the
// hovercraft is inside it aims at it and fires missiles of its projectile preset at a fixed
// interval. Each hit by the hovercraft's projectiles lowers its health by a fixed step; at zero
// it explodes, is thrown up by an impulse, pays its cash and is removed three seconds later.

#include <vector>

#include "game/enemies/Obstacle.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace game {

/// An enemy vehicle: an obstacle that detects, aims, fires and can be destroyed.
class EnemyVehcile : public Obstacle {
 public:
  FW_COMPONENT(EnemyVehcile)

  /// The health bar's canvas, kept facing the camera; may be none.
  fw::Handle<fw::SceneObject> lifeBarCanvas;
  /// Shows `health`.
  fw::Handle<fw::Slider> healthBar;
  /// Health, clamped to 0..1 by every hit.
  float health = 0;
  /// Health lost per hit.
  float damage = 0.3f;
  /// Played at destruction.
  fw::Handle<fw::ParticleSystem> explosionFx;
  fw::Handle<fw::ParticleSystem> smoke;
  /// Radius of the sphere in which the vehicle detects the hovercraft.
  float radiusFactor = 0;
  /// The layers of the hovercraft's colliders.
  fw::LayerMask hoverCraftLayer;
  /// Turned to aim at the hovercraft.
  fw::Handle<fw::Node> barrel;
  /// Carried for the designers; missiles come from `plasma`.
  fw::Handle<fw::SceneObject> projectile;
  /// The muzzle: where missiles and bullets start.
  fw::Handle<fw::Node> spawnPosition;
  /// Minimum seconds between shots.
  float fireRate = 0;
  /// Carried for the designers; the launch force comes from `plasma`'s bounds.
  float missileSpeed = 10;
  /// The missile kind: its muzzle flare, body template and launch force bounds.
  fw::AssetRef<fw::ProjectilePreset> plasma;
  /// Spin the wreck at destruction.
  bool rotateOnDemolish = false;

  /// One projectile hit: a health step, and destruction when health reaches zero.
  void Hit(const fw::Vector3& dir) override;

  /// The vehicle has been destroyed.
  bool destroyed() const { return destroyed_; }
  /// Game time of the last shot, or of the first detection.
  float lastFired() const { return lastFired_; }

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Update() override;

  /// The first of the hovercraft's colliders within `radiusFactor`, or nullptr. The query's
  /// list is kept between frames, so watching allocates nothing.
  fw::Collider* Detect();
  /// The point half a unit below the target collider's origin, along its up axis.
  static fw::Vector3 AimPoint(const fw::Collider& target);

  /// Time of the last shot, or of the first detection.
  float lastFired_ = 0;
  /// Set when the hovercraft is first detected; never cleared.
  bool activated = false;

 private:
  void FireMissile(const fw::Vector3& direction);

  bool destroyed_ = false;
  std::vector<fw::Collider*> found;  // reused by Detect
};

}  // namespace game
