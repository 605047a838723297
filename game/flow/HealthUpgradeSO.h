#pragma once
// The health upgrade table, a designer-edited data asset.

#include <vector>

#include "game/flow/HealthLevel.h"
#include "platform/assets.h"

namespace game {

/// The rows of every health upgrade level, in the designer's order.
class HealthUpgradeSO : public fw::DataAsset {
 public:
  FW_DATA_ASSET(HealthUpgradeSO)

  std::vector<HealthLevel> healthLevels;

  /// The row of `level`, or the zero row when the table has none.
  HealthLevel findHealthLevel(int32_t level) const;

  void Fields(fw::FieldVisitor& v) override;
};

}  // namespace game
