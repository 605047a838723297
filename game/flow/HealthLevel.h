#pragma once
// One row of the health upgrade table.

#include <cstdint>

#include "platform/scene.h"

namespace game {

/// A health upgrade level: the hovercraft's starting health (1 is a full bar) and its price.
struct HealthLevel {
  float health = 0;
  float cost = 0;  // coins; 0 or less marks the top of the table in the shop
  bool unlocked = false;
  int32_t level = 0;  // the key of the lookup

  void Fields(fw::FieldVisitor& v) {
    v("health", health);
    v("cost", cost);
    v("unlocked", unlocked);
    v("level", level);
  }
  friend bool operator==(const HealthLevel&, const HealthLevel&) = default;
};

}  // namespace game
