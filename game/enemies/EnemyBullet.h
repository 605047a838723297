#pragma once
// A bullet fired at the hovercraft: a physics body launched by an impulse. Its first collision
// ends its flight; when what it hit is the player's hovercraft it first deals its damage and
// spawns an impact effect facing out of the struck surface. A pooled bullet (the soldiers')
// goes back to the game manager's bullet pool on impact or 1.5 seconds after it was fired,
// whichever comes first, and only once; a cloned bullet (the enemy hovercraft's) is removed on
// impact or 2 seconds after it appeared.

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

/// The component of every enemy bullet.
class EnemyBullet : public fw::Component {
 public:
  FW_COMPONENT(EnemyBullet)

  /// Owned by the game manager's bullet pool, rather than cloned per shot.
  bool isPooled = false;
  /// The bullet's trail; may be none.
  fw::Handle<fw::TrailRenderer> trail;
  /// The effect spawned where the bullet hits the hovercraft.
  fw::Handle<fw::SceneObject> impactTemplate;

  /// Sets the damage this bullet deals to the hovercraft (health 0..1).
  void SetDamage(float damage);

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const fw::Collision& collision) override;

 private:
  fw::Routine DisposeAfterDelay(float delay);
  void ReturnToPool();

  fw::Handle<fw::PhysicsBody> rb;
  float damage = 0.05f;
  /// The flight has ended (by a collision or the life time); it ends once per firing.
  bool flightOver = false;
};

}  // namespace game
