#pragma once
// One infantry soldier. Its squad clones and initialises it from the wave; it stands still on
// the ground. While the hovercraft is inside the squad's zone it turns toward it and fires a
// pooled bullet at its own interval. Projectile hits add damage until it reaches the soldier's
// health; being run over kills at once. A dying soldier bleeds, takes its death colour, plays
// its death animation, drops its gun, shows a rising cash label and reports its cash through
// the destroyed event; one second later it is removed.
//
// An idle soldier (no target) does nothing per frame beyond one check.

#include <cstdint>

#include "game/enemies/DestroyedEvent.h"
#include "game/enemies/Obstacle.h"
#include "platform/math.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace game {

/// An infantry soldier; its object is tagged "Enemy".
class Enemy : public Obstacle {
 public:
  FW_COMPONENT(Enemy)

  /// Plays the soldier's animations; the trigger "Hit" starts the death animation.
  fw::Handle<fw::Animator> animator;
  /// Skin colour of a dead soldier.
  fw::Color deathColor;
  /// The body renderer whose colour is set.
  fw::Handle<fw::Renderer> skin;
  /// The gun model; it drops at death.
  fw::Handle<fw::SceneObject> gun;
  /// Where the blood effect appears.
  fw::Handle<fw::Node> head;
  /// The muzzle: where bullets start.
  fw::Handle<fw::Node> gunEndpoint;
  /// Seconds between shots; Init draws it from the wave's range.
  float fireRate = 0.5f;
  /// The cash label's canvas; inactive until death.
  fw::Handle<fw::RectNode> canvas;

  /// Sets the soldier up from its wave: cash, skin colour, body size, the kill callback, a
  /// fire interval drawn from minFireRate..maxFireRate, health, bullet damage, the cash label.
  void Init(const fw::Color& color, float minFireRate, float maxFireRate, float health,
            DestroyedEvent::Listener callback, float bulletDamage, float enemySize, int32_t cash);
  /// Adds `damage`; kills the soldier once the damage reaches its health, or at once with
  /// `instantDeath`. A dead soldier ignores hits.
  void Hit(float damage, bool instantDeath);
  /// Soldiers take no push hits.
  void Hit(const fw::Vector3& dir) override;
  /// Hands over the target (none: no target) and restarts the wait before the next shot.
  void LookAtHovercraft(fw::Handle<fw::Node> hoverCraft);

  /// The soldier is dead.
  bool killed() const { return killed_; }
  /// The target; none while the hovercraft is outside the squad's zone.
  const fw::Handle<fw::Node>& hoverCraft() const { return hoverCraft_; }

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void SetColor(const fw::Color& color);
  void PlayBloodFx();
  void Kill();
  /// Fires one pooled bullet at the target; false when the pool is empty.
  bool Fire();
  void DropGun();
  void RaiseCashLabel();

  bool killed_ = false;
  float health = 0;
  float damage = 0;
  fw::Handle<fw::Node> hoverCraft_;
  float lastFiredTime = 0;
  float bulletDamage = 0;
};

}  // namespace game
