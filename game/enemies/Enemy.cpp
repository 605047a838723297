#include "game/enemies/Enemy.h"

namespace game {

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

void Enemy::Init(const fw::Color&, float, float, float, DestroyedEvent::Listener, float, float,
                 int32_t) {}
void Enemy::Hit(float, bool) {}
void Enemy::Hit(const fw::Vector3&) {}
void Enemy::LookAtHovercraft(fw::Handle<fw::Node> target) {
  hoverCraft_ = target;
}
void Enemy::Update() {}

}  // namespace game
