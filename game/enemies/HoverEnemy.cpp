#include "game/enemies/HoverEnemy.h"

namespace game {

void HoverEnemy::Fields(fw::FieldVisitor& v) {
  EnemyVehcile::Fields(v);
  v("hoverBullet", hoverBullet);
  v("color", color);
  v("skin", skin);
  v("waypointFollower", waypointFollower);
}

void HoverEnemy::Hit(const fw::Vector3& dir) {
  EnemyVehcile::Hit(dir);
}
void HoverEnemy::Awake() {}
void HoverEnemy::Update() {}
void HoverEnemy::FireAt(const fw::Node&) {}
void HoverEnemy::RaiseCashLabel() {}

}  // namespace game
