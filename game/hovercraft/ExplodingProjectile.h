#pragma once
// A fired projectile: the hovercraft's shots and the enemy vehicles' missiles. The body flies
// under physics after its launch; every physics step the projectile casts a ray along the path
// it covered since the step before and reacts to the nearest thing on it. A player shot that
// meets an enemy hits every enemy within its blast radius; one that meets an obstacle pushes
// that obstacle and is gone. An enemy shot that meets the hovercraft damages it. A physical
// contact only leaves an impact effect.
//
// Optional flight modes: homing toward the object tagged "Target" (straight on without one),
// turning along the velocity, and removal on a timer. A homing projectile that hits something
// stops, goes inert and is removed five seconds later.

#include "platform/physics.h"
#include "platform/scene.h"

namespace game {

/// The component of every fired projectile body.
class ExplodingProjectile : public fw::Component {
 public:
  FW_COMPONENT(ExplodingProjectile)

  fw::Handle<fw::SceneObject> impactTemplate;
  fw::Handle<fw::PhysicsBody> thisBody;
  fw::Handle<fw::SceneObject> particleKillGroup;
  fw::Handle<fw::Collider> thisCollider;
  bool LookRotation = true;
  bool Missile = false;
  fw::Handle<fw::Node> missileTarget;
  float projectileSpeed = 0;
  float projectileSpeedMultiplier = 0;
  bool ignorePrevRotation = false;
  bool explodeOnTimer = false;
  float explosionTimer = 0;
  float timer = 0;
  bool isEnemyProjectile = false;
  fw::Vector3 previousPosition;
  /// Damage per hit; the hovercraft sets it on each of its shots.
  float damage = 0.2f;
  /// Blast radius of a player shot around its impact point.
  float radius = 0;

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const fw::Collision& collision) override;

 private:
  /// The nearest collider on the path since the last step that is not part of this projectile.
  bool Sweep(fw::RaycastHit& hit) const;
  void PlayerShotHit(const fw::RaycastHit& hit);
  void EnemyShotHit(const fw::RaycastHit& hit);
  /// Hits every enemy collider within `radius` of `point`.
  void Blast(const fw::Vector3& point) const;
  /// Moves to the hit point and leaves the impact effect there, facing out of the surface.
  void Impact(const fw::RaycastHit& hit);
  void SpawnImpact(const fw::Vector3& point, const fw::Quaternion& rotation) const;
  /// After a blast or a contact: a homing projectile stops, a plain one is removed, one on a
  /// timer flies on.
  void End();
  void Remove();

  enum class State { kFlying, kStopped, kRemoved };
  // A stopped or removed projectile does nothing more in the physics step or on contacts.
  State state_ = State::kFlying;
};

}  // namespace game
