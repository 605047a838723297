#pragma once
// The player's hovercraft. This is the part the level flow drives: it takes its weapon and
// health rows when the level is created, is enabled when the game starts, and is switched off
// after a won level.

#include "game/flow/HealthLevel.h"
#include "game/flow/WeaponLevel.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace game {

/// The hovercraft's component; starts disabled in the scene.
class HovercraftControl : public fw::Component {
 public:
  FW_COMPONENT(HovercraftControl)

  /// Takes the rows of the owned upgrade levels and hides the health bar.
  void Init(const WeaponLevel& weaponLevel, const HealthLevel& healthLevel);
  /// Switches the hovercraft off for good after a won level: no explosion, nothing moves.
  void DisableHovercraft();
  /// Takes damage from an enemy shot or blast.
  void Hit(float damage);

  float fireRate = 0;
  float health = 1;
  bool destroyed = false;
  WeaponLevel weaponLevel;
  float screenWidth = 0;
  float screenHeight = 0;
  fw::Handle<fw::Slider> healthBar;
  fw::RoutineHandle scanCor;

  void Fields(fw::FieldVisitor& v) override;
};

}  // namespace game
