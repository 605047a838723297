#pragma once
// What one level of a sim came to: the figures of its line.

#include <cstdint>
#include <string>

namespace app {

/// One played level.
struct LevelResult {
  /// The level number the game showed ("LEVEL 3"); a lost level is played again as the same.
  int level = 0;
  /// "won", "lost" or "timeout".
  std::string outcome;
  /// Game seconds from the start (the menu's tap) to the deciding kill or hit, or to the
  /// timeout.
  double gameSeconds = 0;
  int kills = 0;
  int enemies = 0;
  /// The cash of the level's kills, all of which the claim takes into the coins.
  int cash = 0;
  /// After the shop, as the save file has them for the next level.
  double coins = 0;
  int weaponLevel = 0;
  int healthLevel = 0;
  /// The hull's health when the result came (0..1).
  double health = 0;
  /// Frames from the level's scene load to the next one.
  uint64_t frames = 0;
  double wallSeconds = 0;
};

}  // namespace app
