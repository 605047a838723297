/*
 * Gives a vehicle its watch, aim and fire cycle and its destruction. Update asks Detect for a
 * collider, turns the barrel toward AimPoint and launches a missile when the interval is over. Hit
 * lowers the health and, at zero, turns the vehicle into a wreck. The destroyed flag links the
 * two: it ends the firing and lets the cash be paid only once.
 */
#include "game/enemies/EnemyVehcile.h"

#include "platform/random.h"
#include "platform/time.h"

namespace game {
namespace {

constexpr float kWreckThrow = 10.0f;
constexpr float kWreckRemoveSeconds = 3.0f;
constexpr float kAimBelowOrigin = 0.5f;

}  // namespace

void EnemyVehcile::Fields(fw::FieldVisitor& v) {
  Obstacle::Fields(v);
  v("lifeBarCanvas", lifeBarCanvas);
  v("healthBar", healthBar);
  v("health", health);
  v("damage", damage);
  v("explosionFx", explosionFx);
  v("smoke", smoke);
  v("radiusFactor", radiusFactor);
  v("hoverCraftLayer", hoverCraftLayer);
  v("barrel", barrel);
  v("projectile", projectile);
  v("spawnPosition", spawnPosition);
  v("fireRate", fireRate);
  v("missileSpeed", missileSpeed);
  v("plasma", plasma);
  v("rotateOnDemolish", rotateOnDemolish);
}

void EnemyVehcile::Hit(const fw::Vector3& dir) {
  // With health 1 and damage 0.3, three hits leave about 0.1 and the fourth is clamped from -0.2
  // to 0, which destroys the vehicle.
  health = fw::mathf::Clamp(health - damage, 0.0f, 1.0f);
  if (healthBar) healthBar->SetValue(health);
  // The wreck can still be hit until it is removed; the flag keeps those hits from throwing it or
  // paying again.
  if (health > 0 || destroyed_) return;

  destroyed_ = true;
  if (explosionFx) explosionFx->Play();
  if (smoke) smoke->Play();
  // Made convex before the body is fetched or added, since physics engines commonly do not support
  // concave meshes on moving bodies.
  if (fw::MeshCollider* mesh = object().GetComponent<fw::MeshCollider>()) mesh->SetConvex(true);

  fw::PhysicsBody* body = object().GetComponent<fw::PhysicsBody>();
  if (body == nullptr) body = &object().AddComponent<fw::PhysicsBody>();
  body->AddForce(dir * kWreckThrow + node().up() * kWreckThrow, fw::ForceMode::kImpulse);
  if (rotateOnDemolish) {
    // Drawn one after another, so a seed gives the same spin on every compiler.
    const float x = static_cast<float>(fw::Random::Range(-180, 180));
    const float y = static_cast<float>(fw::Random::Range(-180, 180));
    const float z = static_cast<float>(fw::Random::Range(-180, 180));
    body->AddTorque(fw::Vector3(x, y, z), fw::ForceMode::kImpulse);
  }

  if (healthBar) healthBar->object().SetActive(false);
  scene().Destroy(object(), kWreckRemoveSeconds);
  onDestroyedEvent.Invoke(cash);
}

void EnemyVehcile::Update() {
  if (lifeBarCanvas) FaceCamera(lifeBarCanvas->node());
  if (destroyed_) return;
  const fw::Collider* target = Detect();
  if (target == nullptr) return;

  // The first detection only starts the clock. As `activated` stays set, a returning target does
  // not restart it: with a fireRate of 2 and the last shot at 12, a hovercraft back in range at 20
  // is fired at immediately.
  if (!activated) {
    lastFired_ = fw::Time::time();
    activated = true;
  }
  const fw::Vector3 aim = AimPoint(*target);
  // Without a barrel the vehicle's own node is the origin of the aim; nothing is turned, but
  // missiles still fly toward the target.
  fw::Node& aimer = barrel ? *barrel : node();
  const fw::Vector3 direction = (aim - aimer.position()).Normalized();
  if (barrel) barrel->SetRotation(fw::Quaternion::LookRotation(direction, node().up()));

  if (fw::Time::time() - lastFired_ > fireRate) {
    FireMissile(direction);
    lastFired_ = fw::Time::time();
  }
}

fw::Collider* EnemyVehcile::Detect() {
  fw::Physics::world().OverlapSphere(node().position(), radiusFactor, found, hoverCraftLayer);
  return found.empty() ? nullptr : found.front();
}

fw::Vector3 EnemyVehcile::AimPoint(const fw::Collider& target) {
  const fw::Node& at = target.node();
  // Follows the target's tilt: an upright collider at height 2 is aimed at 1.5, one lying on its
  // side is aimed at half a unit sideways.
  return at.position() - at.up() * kAimBelowOrigin;
}

void EnemyVehcile::FireMissile(const fw::Vector3& direction) {
  if (!plasma) return;
  const fw::Node& muzzle = spawnPosition ? *spawnPosition : node();
  const fw::Vector3 at = muzzle.position();
  const fw::Quaternion facing = muzzle.rotation();
  if (const fw::SceneObject* flare = plasma->muzzleFlare.Get()) {
    scene().Instantiate(*flare, at, facing);
  }
  const fw::SceneObject* missile = plasma->bodyTemplate.Get();
  if (missile == nullptr) return;
  // The missile takes the muzzle's rotation, while its push follows the aim direction, which is
  // measured from the barrel or the vehicle.
  fw::SceneObject& shot = scene().Instantiate(*missile, at, facing);
  if (fw::PhysicsBody* body = shot.GetComponent<fw::PhysicsBody>()) {
    const float force = fw::Random::Range(plasma->minImpulse, plasma->maxImpulse);
    body->AddForce(direction * force, fw::ForceMode::kForce);
  }
}

}  // namespace game
