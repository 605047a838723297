#include "game/hovercraft/ExplodingProjectile.h"

#include <vector>

#include "game/enemies/Enemy.h"
#include "game/enemies/Obstacle.h"
#include "game/hovercraft/HovercraftControl.h"
#include "platform/time.h"

namespace game {
namespace {

// A stopped homing projectile lingers this long, so its trail can fade, before it is removed.
constexpr float kStoppedLinger = 5;
// A fresh projectile keeps its launch rotation this long before it turns along its velocity.
constexpr float kLookRotationDelay = 0.05f;

}  // namespace

void ExplodingProjectile::Fields(fw::FieldVisitor& v) {
  v("impactTemplate", impactTemplate);
  v("thisBody", thisBody);
  v("particleKillGroup", particleKillGroup);
  v("thisCollider", thisCollider);
  v("LookRotation", LookRotation);
  v("Missile", Missile);
  v("missileTarget", missileTarget);
  v("projectileSpeed", projectileSpeed);
  v("projectileSpeedMultiplier", projectileSpeedMultiplier);
  v("ignorePrevRotation", ignorePrevRotation);
  v("explodeOnTimer", explodeOnTimer);
  v("explosionTimer", explosionTimer);
  v("timer", timer);
  v("isEnemyProjectile", isEnemyProjectile);
  v("previousPosition", previousPosition);
  v("damage", damage);
  v("radius", radius);
}

void ExplodingProjectile::Start() {
  thisBody = object().GetComponent<fw::PhysicsBody>();
  if (Missile) {
    fw::SceneObject* target = scene().FindWithTag("Target");
    missileTarget = target ? &target->node() : nullptr;
  }
  thisCollider = object().GetComponent<fw::Collider>();
  previousPosition = node().position();
}

void ExplodingProjectile::Update() {
  timer += fw::Time::deltaTime();
  if (explodeOnTimer && timer >= explosionTimer && state_ != State::kRemoved) Remove();
}

void ExplodingProjectile::FixedUpdate() {
  if (state_ != State::kFlying) return;
  if (Missile) {
    projectileSpeed *= 1 + projectileSpeedMultiplier;
    // Without a target the missile keeps its heading and flies straight on.
    if (missileTarget) node().LookAt(missileTarget->position());
    if (thisBody) thisBody->AddForce(node().forward() * projectileSpeed);
  }
  if (LookRotation && timer >= kLookRotationDelay && thisBody) {
    node().SetRotation(fw::Quaternion::LookRotation(thisBody->velocity(), fw::Vector3::Up()));
  }
  fw::RaycastHit hit;
  if (Sweep(hit)) {
    if (isEnemyProjectile) {
      EnemyShotHit(hit);
    } else {
      PlayerShotHit(hit);
    }
  }
  previousPosition = node().position();
}

bool ExplodingProjectile::Sweep(fw::RaycastHit& hit) const {
  const fw::Vector3 path = node().position() - previousPosition;
  const float length = path.Magnitude();
  if (length <= 0) return false;
  // The ray ends inside this projectile's own collider; look past it to what it met.
  return fw::Physics::RaycastIgnoring(node(), previousPosition, path, &hit, length);
}

void ExplodingProjectile::PlayerShotHit(const fw::RaycastHit& hit) {
  fw::SceneObject& struck = *hit.object();
  if (struck.CompareTag("Enemy")) {
    Impact(hit);
    Blast(hit.point);
    End();
  } else if (struck.CompareTag("Obstacle")) {
    Impact(hit);
    if (auto* obstacle = struck.GetComponentInParent<Obstacle>()) {
      obstacle->Hit((obstacle->node().position() - previousPosition).Normalized());
    }
    Remove();
  }
}

void ExplodingProjectile::Blast(const fw::Vector3& point) const {
  // Gather first: a hit may kill an enemy and change the world before the next one is reached.
  std::vector<fw::Handle<Enemy>> struck;
  for (fw::Collider* collider : fw::Physics::OverlapSphere(point, radius)) {
    if (!collider->object().CompareTag("Enemy")) continue;
    if (auto* enemy = collider->object().GetComponentInParent<Enemy>()) struck.emplace_back(enemy);
  }
  for (const fw::Handle<Enemy>& enemy : struck) {
    if (enemy) enemy->Hit(damage, false);
  }
}

void ExplodingProjectile::EnemyShotHit(const fw::RaycastHit& hit) {
  fw::SceneObject& struck = *hit.object();
  if (!struck.CompareTag("Player")) return;
  Impact(hit);
  if (auto* hovercraft = struck.GetComponentInParent<HovercraftControl>()) hovercraft->Hit(damage);
  Remove();
}

void ExplodingProjectile::Impact(const fw::RaycastHit& hit) {
  node().SetPosition(hit.point);
  SpawnImpact(hit.point, fw::Quaternion::FromToRotation(fw::Vector3::Forward(), hit.normal));
}

void ExplodingProjectile::SpawnImpact(const fw::Vector3& point,
                                      const fw::Quaternion& rotation) const {
  if (impactTemplate) scene().Instantiate(*impactTemplate, point, rotation);
}

void ExplodingProjectile::OnCollisionEnter(const fw::Collision& collision) {
  if (state_ != State::kFlying || collision.object()->CompareTag("FX")) return;
  const fw::ContactPoint& contact = collision.GetContact(0);
  // Contact normals point from this projectile toward what it struck; the effect faces out of
  // the struck surface, back toward the projectile.
  SpawnImpact(contact.point, ignorePrevRotation ? fw::Quaternion::Identity()
                                                : fw::Quaternion::FromToRotation(
                                                      fw::Vector3::Forward(), -contact.normal));
  End();
}

void ExplodingProjectile::End() {
  if (Missile) {
    state_ = State::kStopped;
    if (thisCollider) thisCollider->SetEnabled(false);
    if (particleKillGroup) particleKillGroup->SetActive(false);
    if (thisBody) thisBody->SetVelocity(fw::Vector3::Zero());
    scene().Destroy(object(), kStoppedLinger);
  } else if (!explodeOnTimer) {
    Remove();
  }
}

void ExplodingProjectile::Remove() {
  state_ = State::kRemoved;
  scene().Destroy(object());
}

}  // namespace game
