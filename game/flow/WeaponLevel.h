#pragma once
// One row of the weapon upgrade table.

#include <cstdint>

#include "platform/scene.h"

namespace game {

/// A weapon upgrade level: how fast, hard and wide the hovercraft's shots are, and its price.
struct WeaponLevel {
  float fireRate = 0;  // minimum seconds between two shots of one barrel
  float damage = 0;    // dealt by one projectile to each enemy in its blast
  float cost = 0;      // coins; 0 or less marks the top of the table in the shop
  bool unlocked = false;
  int32_t level = 0;  // the key of the lookup
  float radius = 0;   // blast radius around the impact point

  void Fields(fw::FieldVisitor& v) {
    v("fireRate", fireRate);
    v("damage", damage);
    v("cost", cost);
    v("unlocked", unlocked);
    v("level", level);
    v("radius", radius);
  }
  friend bool operator==(const WeaponLevel&, const WeaponLevel&) = default;
};

}  // namespace game
