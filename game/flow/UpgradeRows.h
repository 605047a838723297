#pragma once
// The lookup both upgrade tables share.

#include <cstdint>
#include <vector>

namespace game {

/// A copy of the first row whose `level` equals `level`, or the all-zero row. A row's position
/// is not its level; of two rows with the same level the earlier wins.
template <class Row>
Row FindUpgradeRow(const std::vector<Row>& rows, int32_t level) {
  for (const Row& row : rows) {
    if (row.level == level) return row;
  }
  return Row{};
}

}  // namespace game
