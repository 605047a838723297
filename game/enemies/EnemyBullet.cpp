#include "game/enemies/EnemyBullet.h"

#include "game/flow/GameManager.h"
#include "game/hovercraft/HovercraftControl.h"
#include "game/services/DefaultObjectPool.h"

namespace game {
namespace {

constexpr float kPooledLifeSeconds = 1.5f;
constexpr float kClonedLifeSeconds = 2.0f;

}  // namespace

void EnemyBullet::Fields(fw::FieldVisitor& v) {
  v("isPooled", isPooled);
  v("trail", trail);
  v("impactTemplate", impactTemplate);
}

void EnemyBullet::SetDamage(float value) {
  damage = value;
}

void EnemyBullet::Start() {
  rb = object().GetComponent<fw::PhysicsBody>();
  if (!isPooled) scene().Destroy(object(), kClonedLifeSeconds);
}

void EnemyBullet::OnEnable() {
  flightOver = false;
  if (isPooled) StartRoutine(DisposeAfterDelay(kPooledLifeSeconds));
}

void EnemyBullet::OnDisable() {
  if (trail) trail->emitting = false;
}

void EnemyBullet::OnCollisionEnter(const fw::Collision& collision) {
  // One step can report several contacts; only the first ends the flight.
  if (flightOver) return;
  flightOver = true;

  fw::SceneObject& other = *collision.object();
  if (other.CompareTag("Player")) {
    if (HovercraftControl* hovercraft = other.GetComponentInParent<HovercraftControl>()) {
      hovercraft->Hit(damage);
    }
    if (const fw::SceneObject* impact = impactTemplate.Get()) {
      // The contact normal points from the bullet into what it struck: the effect faces back
      // out of the surface.
      const fw::ContactPoint& contact = collision.GetContact(0);
      scene().Instantiate(*impact, contact.point, fw::Quaternion::LookRotation(-contact.normal));
    }
  }

  if (isPooled) {
    ReturnToPool();
  } else {
    scene().Destroy(object());
  }
}

fw::Routine EnemyBullet::DisposeAfterDelay(float delay) {
  co_await fw::Seconds(delay);
  ReturnToPool();
}

void EnemyBullet::ReturnToPool() {
  flightOver = true;
  if (trail) trail->emitting = false;
  // The body may be asked for before Start has run: a bullet fired this frame can meet
  // something in the next physics step.
  if (!rb) rb = object().GetComponent<fw::PhysicsBody>();
  if (rb) {
    rb->SetVelocity(fw::Vector3::Zero());
    rb->SetKinematic(true);
  }
  node().SetRotation(fw::Quaternion::Identity());
  if (GameManager::Instance && GameManager::Instance->bulletsPool) {
    GameManager::BulletsPool().Return(object());
  } else {
    object().SetActive(false);
  }
}

}  // namespace game
