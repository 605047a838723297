/*
 * Finds a level's row by its `level` value through the shared search and lists the table's fields.
 */
#include "game/flow/WeaponUpgradeSO.h"

#include "game/flow/UpgradeRows.h"

namespace game {

WeaponLevel WeaponUpgradeSO::findWeeaponLevel(int32_t level) const {
  return FindUpgradeRow(weaponLevels, level);
}

void WeaponUpgradeSO::Fields(fw::FieldVisitor& v) {
  v("weaponName", weaponName);
  v("weaponLevels", weaponLevels);
}

}  // namespace game
