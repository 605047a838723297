#include "game/enemies/SquadFormation.h"

namespace game {

void SquadFormation::Fields(fw::FieldVisitor& v) {
  v("radiusFactor", radiusFactor);
  v("angleFactor", angleFactor);
  v("enemyTemplate", enemyTemplate);
}

void SquadFormation::AddEnemies(const Wave&, DestroyedEvent::Listener) {}
float SquadFormation::GetSquadRadius() const {
  return 0;
}
void SquadFormation::LookAtHovercraft(fw::Node&, bool) {}
void SquadFormation::FermatSpiralPlacement() {}

}  // namespace game
