/*
 * Alternates between patrolling waypoints and standing to shoot at the hovercraft. Update replaces
 * the base version without calling it, but shares its Detect, AimPoint and firing clock; here the
 * whole vehicle turns, and the shots are cloned bullets. Hit leaves damage and destruction to the
 * base and adds the end of the patrol and the cash popup.
 */
#include "game/enemies/HoverEnemy.h"

#include "game/enemies/EnemyBullet.h"
#include "platform/time.h"

namespace game {
namespace {

constexpr float kPatrolTurnRate = 10.0f;
constexpr float kBulletDamage = 0.05f;
constexpr float kPatrolBulletImpulse = 15.0f;

}  // namespace

void HoverEnemy::Fields(fw::FieldVisitor& v) {
  EnemyVehcile::Fields(v);
  v("hoverBullet", hoverBullet);
  v("color", color);
  v("skin", skin);
  v("waypointFollower", waypointFollower);
}

void HoverEnemy::Awake() {
  if (skin) skin->SetColor(color);
}

void HoverEnemy::Hit(const fw::Vector3& dir) {
  // Read before the base call, which may change it; the two values together single out the
  // destroying hit.
  const bool wasDestroyed = destroyed();
  EnemyVehcile::Hit(dir);
  // Hits on the wreck leave the popup alone: it rises once, from the destroying hit.
  if (wasDestroyed || !destroyed()) return;
  if (fw::WaypointFollower* follower = object().GetComponent<fw::WaypointFollower>()) {
    follower->SetEnabled(false);
  }
  RaiseCashLabel();
}

void HoverEnemy::Update() {
  // Returning here also keeps the patrol from being switched on again below once the wreck has no
  // target in range.
  if (destroyed()) {
    if (cashText) FaceCamera(cashText->node());
    return;
  }
  if (lifeBarCanvas) FaceCamera(lifeBarCanvas->node());
  const fw::Collider* target = Detect();
  if (target == nullptr) {
    if (waypointFollower) waypointFollower->SetEnabled(true);
    return;
  }

  if (!activated) {
    lastFired_ = fw::Time::time();
    activated = true;
  }
  // The patrol pauses while a target is in range, so the follower does not compete with the turn
  // below.
  if (waypointFollower) waypointFollower->SetEnabled(false);

  fw::Node& self = node();
  const fw::Vector3 aim = AimPoint(*target);
  const fw::Vector3 here = self.position();
  // With the height removed, the lowered aim point matters only when the target is tilted, which
  // shifts it sideways.
  const fw::Vector3 direction = fw::Vector3(aim.x - here.x, 0, aim.z - here.z).Normalized();
  const fw::Quaternion facing = fw::Quaternion::LookRotation(direction, self.up());
  self.SetRotation(
      fw::Quaternion::Lerp(self.rotation(), facing, fw::Time::deltaTime() * kPatrolTurnRate));

  // The comparison is strict and the clock starts at first detection, so the first shot comes more
  // than `fireRate` seconds after it.
  if (fw::Time::time() - lastFired_ > fireRate) {
    FireAt(target->node());
    lastFired_ = fw::Time::time();
  }
}

void HoverEnemy::FireAt(const fw::Node& target) {
  const fw::SceneObject* bulletTemplate = hoverBullet.Get();
  if (bulletTemplate == nullptr) return;
  fw::Node& muzzle = spawnPosition ? *spawnPosition : node();
  fw::SceneObject& bullet = scene().Instantiate(*bulletTemplate, &muzzle);
  fw::Node& placement = bullet.node();
  placement.SetLocalPosition(fw::Vector3::Zero());
  fw::PhysicsBody* body = bullet.GetComponent<fw::PhysicsBody>();
  // Comes before the push below, because a kinematic body ignores forces.
  if (body) body->SetKinematic(false);
  // At the target's origin, not at the lowered point the vehicle turns toward.
  placement.LookAt(target.position(), fw::Vector3::Up());
  if (EnemyBullet* shot = bullet.GetComponent<EnemyBullet>()) shot->SetDamage(kBulletDamage);
  // Released after aiming, so the bullet no longer follows the muzzle when the vehicle turns.
  placement.SetParent(nullptr, true);
  if (body) body->AddForce(placement.forward() * kPatrolBulletImpulse, fw::ForceMode::kImpulse);
}

void HoverEnemy::RaiseCashLabel() {
  if (!cashText) return;
  cashText->object().SetActive(true);
  fw::Node* label = cashText->node().parent();
  // The node two levels above the text is what turns and rises; without it the text is shown but
  // stays in place.
  fw::Node* popup = label ? label->parent() : nullptr;
  if (popup == nullptr) return;
  FaceCamera(*popup);
  RiseAndFade(*popup);
}

}  // namespace game
