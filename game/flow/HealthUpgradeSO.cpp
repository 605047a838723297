/*
 * Finds a health row by its level through FindUpgradeRow, and lists the rows for a field visitor.
 */
#include "game/flow/HealthUpgradeSO.h"

#include "game/flow/UpgradeRows.h"

namespace game {

HealthLevel HealthUpgradeSO::findHealthLevel(int32_t level) const {
  return FindUpgradeRow(healthLevels, level);
}

void HealthUpgradeSO::Fields(fw::FieldVisitor& v) {
  v("healthLevels", healthLevels);
}

}  // namespace game
