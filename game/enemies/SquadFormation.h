#pragma once
// The squad on a wave's locator node: it clones the wave's soldiers as children of the
// locator, lays every child out on a Fermat spiral around it and drops each onto the "Ground"
// below, and relays the hovercraft to the soldiers when it enters or leaves the squad's zone
// (a trigger on the locator's object).

#include "game/enemies/DestroyedEvent.h"
#include "game/enemies/Wave.h"
#include "platform/scene.h"

namespace game {

/// Spawns, places and commands one wave's soldiers.
class SquadFormation : public fw::Component {
 public:
  FW_COMPONENT(SquadFormation)

  /// Clones and initialises the wave's `capacity` soldiers under the locator, each reporting
  /// its kill to `callback`, then places every child of the locator on the spiral.
  void AddEnemies(const Wave& wave, DestroyedEvent::Listener callback);
  /// The radius of the disc the places fill: radiusFactor times the root of the child count.
  float GetSquadRadius() const;
  /// Hands `hoverCraft` as the target to every soldier of the squad when `look` is true, and
  /// no target when it is false (`hoverCraft` is then not read). Children without an Enemy
  /// are skipped.
  void LookAtHovercraft(fw::Node& hoverCraft, bool look);

  void Fields(fw::FieldVisitor& v) override;

 private:
  void FermatSpiralPlacement();

  /// Radius step of the spiral: the n-th place lies radiusFactor * sqrt(n) from the centre.
  float radiusFactor = 0;
  /// Multiplier of the 137.5 degree turn between consecutive places.
  float angleFactor = 0;
  /// One soldier: a root with an Enemy whose first child is the body that enemySize scales.
  fw::Handle<fw::SceneObject> enemyTemplate;
};

}  // namespace game
