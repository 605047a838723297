#include "game/enemies/EnemyVehcile.h"

namespace game {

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

void EnemyVehcile::Hit(const fw::Vector3&) {}
void EnemyVehcile::Update() {}
fw::Collider* EnemyVehcile::Detect() {
  return nullptr;
}
fw::Vector3 EnemyVehcile::AimPoint(const fw::Collider& target) {
  return target.node().position();
}
void EnemyVehcile::FireMissile(const fw::Vector3&) {}

}  // namespace game
