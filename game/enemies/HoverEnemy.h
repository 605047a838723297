#pragma once
// An enemy hovercraft: patrols on its waypoint follower while the hovercraft is away, stops and
// turns toward it when it comes near, and fires cloned bullets instead of missiles. The hit
// that destroys it raises its cash label.

#include "game/enemies/EnemyVehcile.h"
#include "platform/render.h"

namespace game {

/// An enemy hovercraft.
class HoverEnemy : public EnemyVehcile {
 public:
  FW_COMPONENT(HoverEnemy)

  /// The bullet it fires: a template with an EnemyBullet (not pooled) and a physics body.
  fw::Handle<fw::SceneObject> hoverBullet;
  /// Skin colour, applied at creation.
  fw::Color color;
  /// The body renderer whose colour is set.
  fw::Handle<fw::Renderer> skin;
  /// Moves the vehicle along its waypoints while enabled.
  fw::Handle<fw::WaypointFollower> waypointFollower;

  /// The vehicle hit, then the cash popup when this hit destroyed it.
  void Hit(const fw::Vector3& dir) override;

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FireAt(const fw::Node& target);
  void RaiseCashLabel();
};

}  // namespace game
