/*
 * Checks how the weapon and health tables find a row: the search goes by the level stored in the
 * row, not by its position, and a level without a row gives an all-zero row instead of an error.
 */
#include <gtest/gtest.h>

#include "game/flow/HealthUpgradeSO.h"
#include "game/flow/WeaponUpgradeSO.h"

namespace game {
namespace {

// Just level and cost vary, so the cost tells a test which row it got.
WeaponLevel Row(int32_t level, float cost) {
  return {0.5f, 1.0f, cost, true, level, 2.0f};
}

TEST(UpgradeTables, LookupFindsTheFirstRowWithTheLevelOrTheZeroRow) {
  struct Case {
    std::vector<WeaponLevel> rows;
    int32_t wanted;
    float expectedCost;  // identifies the row; 0 for the zero row
  };
  const Case cases[] = {
      {{Row(0, 10), Row(1, 20), Row(2, 30)}, 1, 20},
      {{Row(0, 10), Row(1, 20), Row(2, 30)}, 3, 0},
      {{Row(2, 30), Row(0, 10), Row(1, 20)}, 0, 10},  // position is not the level
      {{Row(1, 21), Row(1, 22)}, 1, 21},              // the earlier of two wins
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    WeaponUpgradeSO table;
    table.weaponLevels = c.rows;
    EXPECT_FLOAT_EQ(table.findWeeaponLevel(c.wanted).cost, c.expectedCost) << c.wanted;
  }
}

TEST(UpgradeTables, TheZeroRowReportsLevelZero) {
  WeaponUpgradeSO weapons;
  weapons.weaponLevels = {Row(0, 10)};
  EXPECT_EQ(weapons.findWeeaponLevel(7), WeaponLevel{});
  // The same number as a real first level, so a caller can't recognise a failed lookup by level
  // alone.
  EXPECT_EQ(weapons.findWeeaponLevel(7).level, 0);
  HealthUpgradeSO health;
  health.healthLevels = {{1.0f, 5.0f, true, 0}, {1.5f, 9.0f, false, 1}};
  EXPECT_FLOAT_EQ(health.findHealthLevel(1).health, 1.5f);
  EXPECT_EQ(health.findHealthLevel(2), HealthLevel{});
}

}  // namespace
}  // namespace game
