#pragma once
// The weapon upgrade table, a designer-edited data asset.

#include <string>
#include <vector>

#include "game/flow/WeaponLevel.h"
#include "platform/assets.h"

namespace game {

/// The rows of every weapon upgrade level, in the designer's order.
class WeaponUpgradeSO : public fw::DataAsset {
 public:
  FW_DATA_ASSET(WeaponUpgradeSO)

  std::string weaponName;
  std::vector<WeaponLevel> weaponLevels;

  /// The row of `level`, or the zero row when the table has none.
  WeaponLevel findWeeaponLevel(int32_t level) const;

  void Fields(fw::FieldVisitor& v) override;
};

}  // namespace game
