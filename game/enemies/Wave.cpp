/*
 * Hands each member of a wave to a field visitor, under the same name the member has in code.
 */
#include "game/enemies/Wave.h"

namespace game {

void Wave::Fields(fw::FieldVisitor& v) {
  v("capacity", capacity);
  v("waveLocator", waveLocator);
  v("accuracy", accuracy);
  v("color", color);
  v("minFireRate", minFireRate);
  v("maxFireRate", maxFireRate);
  v("health", health);
  v("bulletDamage", bulletDamage);
  v("enemySize", enemySize);
  v("cash", cash);
}

}  // namespace game
