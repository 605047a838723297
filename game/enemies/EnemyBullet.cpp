#include "game/enemies/EnemyBullet.h"

namespace game {

void EnemyBullet::Fields(fw::FieldVisitor& v) {
  v("isPooled", isPooled);
  v("trail", trail);
  v("impactTemplate", impactTemplate);
}

void EnemyBullet::SetDamage(float value) {
  damage = value;
}
void EnemyBullet::Start() {}
void EnemyBullet::OnEnable() {}
void EnemyBullet::OnDisable() {}
void EnemyBullet::OnCollisionEnter(const fw::Collision&) {}
fw::Routine EnemyBullet::DisposeAfterDelay(float delay) {
  co_await fw::Seconds(delay);
}
void EnemyBullet::ReturnToPool() {}
void EnemyBullet::EndFlight() {}

}  // namespace game
