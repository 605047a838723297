/*
 * Runs a soldier from set-up to removal. Init fills in the wave's values, LookAtHovercraft
 * supplies or clears the target, and Update turns toward that target and calls Fire once the
 * interval has passed. Damage adds up in Hit; the hit that reaches the health goes through
 * PlayBloodFx and then Kill, whose flag stops further hits and shots. Kill also drops the gun and
 * raises the cash label, and tells the listeners last.
 */
#include "game/enemies/Enemy.h"

#include "game/enemies/EnemyBullet.h"
#include "game/flow/GameManager.h"
#include "game/services/DefaultObjectPool.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/time.h"

namespace game {
namespace {

constexpr float kTurnRate = 10.0f;
constexpr float kBulletImpulse = 8.0f;
constexpr float kBloodSeconds = 2.0f;
constexpr float kRemoveSeconds = 1.0f;
constexpr float kGunLieSeconds = 3.0f;

}  // namespace

void Enemy::Fields(fw::FieldVisitor& v) {
  Obstacle::Fields(v);
  v("animator", animator);
  v("deathColor", deathColor);
  v("skin", skin);
  v("gun", gun);
  v("head", head);
  v("gunEndpoint", gunEndpoint);
  v("fireRate", fireRate);
  v("canvas", canvas);
}

// The callback is added to those already registered, so a second call on the same soldier would
// report its kill twice.
void Enemy::Init(const fw::Color& color, float minFireRate, float maxFireRate, float healthValue,
                 DestroyedEvent::Listener callback, float bulletDamageValue, float enemySize,
                 int32_t cashValue) {
  cash = cashValue;
  SetColor(color);
  if (node().childCount() > 0) {
    node().child(0).SetLocalScale(fw::Vector3(enemySize, enemySize, enemySize));
  }
  onDestroyedEvent.AddListener(std::move(callback));
  fireRate = fw::Random::Range(minFireRate, maxFireRate);
  health = healthValue;
  bulletDamage = bulletDamageValue;
  if (cashText) cashText->text = fw::text::Format("${0}", cash);
}

// `damage` is the running total: with health 1, hits of 0.4 bring it to 0.4, then 0.8, and the
// third reaches 1.2 and kills.
void Enemy::Hit(float damageValue, bool instantDeath) {
  if (killed_) return;
  damage += damageValue;
  if (instantDeath) {
    damage = health;
  } else if (damage < health) {
    return;
  }
  PlayBloodFx();
  Kill();
}

void Enemy::Hit(const fw::Vector3& /*dir*/) {}

void Enemy::LookAtHovercraft(fw::Handle<fw::Node> target) {
  hoverCraft_ = target;
  lastFiredTime = fw::Time::time();
}

void Enemy::Update() {
  const fw::Node* target = hoverCraft_.Get();
  if (target == nullptr) return;
  if (killed_) {
    if (cashText) FaceCamera(cashText->node());
    return;
  }

  fw::Node& self = node();
  const fw::Vector3 here = self.position();
  const fw::Vector3 there = target->position();
  // Height is dropped, so a target above or below does not tip the soldier.
  const fw::Vector3 direction = fw::Vector3(there.x - here.x, 0, there.z - here.z).Normalized();
  const fw::Quaternion facing = fw::Quaternion::LookRotation(direction, self.up());
  // Each frame covers a share of the turn that is left: a 0.02 s frame gives 0.02 * 10 = 0.2 of
  // it.
  self.SetRotation(
      fw::Quaternion::Lerp(self.rotation(), facing, fw::Time::deltaTime() * kTurnRate));

  // The wait restarts only after a real shot; when Fire returns false, the next frame tries again.
  // With a fireRate of 0.5 and a target handed over at 10.0, the first try comes at 10.5.
  if (fw::Time::time() - lastFiredTime >= fireRate && Fire()) lastFiredTime = fw::Time::time();
}

void Enemy::SetColor(const fw::Color& color) {
  if (skin) skin->SetColor(color);
}

void Enemy::PlayBloodFx() {
  // Blood is decoration: a level without a blood template still counts the kill.
  if (!GameManager::Instance || GameManager::Instance->BloodFX.empty()) return;
  const fw::SceneObject* blood = GameManager::Instance->BloodFX.front().Get();
  if (blood == nullptr) return;
  const fw::Vector3 at = head ? head->position() : node().position();
  fw::SceneObject& clone = scene().Instantiate(*blood, at, fw::Quaternion::Identity());
  scene().Destroy(clone, kBloodSeconds);
}

void Enemy::Kill() {
  // Set before the listeners run, so a hit dealt from inside one of them returns at once.
  killed_ = true;
  for (fw::Collider* collider : object().GetComponents<fw::Collider>()) collider->SetEnabled(false);
  SetColor(deathColor);
  if (animator) animator->SetTrigger("Hit");
  scene().Destroy(object(), kRemoveSeconds);
  DropGun();
  RaiseCashLabel();
  onDestroyedEvent.Invoke(cash);
}

// Needs a living target, which Update has just checked, because the aim reads it directly.
bool Enemy::Fire() {
  if (!GameManager::Instance || !GameManager::Instance->bulletsPool) return false;
  fw::SceneObject* bullet = GameManager::BulletsPool().Take();
  if (bullet == nullptr) return false;

  fw::Node& muzzle = gunEndpoint ? *gunEndpoint : node();
  fw::Node& placement = bullet->node();
  // Hanging the bullet under the muzzle puts it at the muzzle's origin; it is released again below
  // so the turning soldier does not carry it along.
  placement.SetParent(&muzzle, true);
  placement.SetLocalPosition(fw::Vector3::Zero());
  EnemyBullet* shot = bullet->GetComponent<EnemyBullet>();
  if (shot) shot->SetDamage(bulletDamage);
  placement.LookAt(hoverCraft_->position(), fw::Vector3::Up());
  placement.SetParent(nullptr, true);
  // Activation runs the bullet's OnEnable, which opens a new flight and starts its pooled life
  // time, so placement and damage are settled first.
  bullet->SetActive(true);

  if (fw::PhysicsBody* body = bullet->GetComponent<fw::PhysicsBody>()) {
    // ReturnToPool leaves the body kinematic, and a kinematic body does not respond to forces.
    body->SetKinematic(false);
    body->SetVelocity(fw::Vector3::Zero());
    body->AddForce(placement.forward() * kBulletImpulse, fw::ForceMode::kImpulse);
  }
  if (shot && shot->trail) shot->trail->emitting = true;
  return true;
}

void Enemy::DropGun() {
  // The gun falls on its own and lies a while before it goes.
  fw::SceneObject* dropped = gun.Get();
  if (dropped == nullptr) return;
  // Detached while the soldier still exists; as its child the gun would go after one second
  // instead of three.
  dropped->node().SetParent(nullptr, true);
  if (fw::MeshCollider* hull = dropped->GetComponent<fw::MeshCollider>()) {
    hull->SetConvex(true);
    hull->SetEnabled(true);
  } else if (fw::Collider* held = dropped->GetComponent<fw::Collider>()) {
    held->SetEnabled(true);
  } else {
    fw::MeshCollider& added = dropped->AddComponent<fw::MeshCollider>();
    if (const fw::MeshHolder* holder = dropped->GetComponent<fw::MeshHolder>()) {
      if (const auto mesh = holder->mesh()) added.SetMesh(mesh->vertices(), mesh->triangles());
    }
    added.SetConvex(true);
  }
  fw::PhysicsBody* body = dropped->GetComponent<fw::PhysicsBody>();
  if (!body) body = &dropped->AddComponent<fw::PhysicsBody>();
  // Round colliders roll down every slope and never rest; the gun falls as held and lies
  // still, so its body soon sleeps.
  body->SetConstraints(fw::Constraints::FreezeRotation);
  scene().Destroy(*dropped, kGunLieSeconds);
}

void Enemy::RaiseCashLabel() {
  fw::RectNode* label = canvas.Get();
  if (label == nullptr) return;
  label->object().SetActive(true);
  if (fw::Node* holder = label->node().parent()) FaceCamera(*holder);
  RiseAndFade(label->node());
}

}  // namespace game
