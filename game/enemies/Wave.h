#pragma once
// One infantry wave of a level, as the designer lists it on the enemy manager.

#include <cstdint>

#include "platform/math.h"
#include "platform/scene.h"

namespace game {

/// How many soldiers stand where, and how they look, shoot, take damage and pay.
struct Wave {
  /// Soldiers in the squad.
  int32_t capacity = 0;
  /// The node the squad stands around; it carries the squad's SquadFormation and the soldiers
  /// become its children.
  fw::Handle<fw::Node> waveLocator;
  /// Carried for the designers; soldiers always aim at the hovercraft itself.
  float accuracy = 0;
  /// Skin colour of the squad's soldiers.
  fw::Color color;
  /// Bounds, in seconds, of the range each soldier's interval between shots is drawn from.
  float minFireRate = 0;
  float maxFireRate = 0;
  /// Damage a soldier takes before it dies.
  float health = 0;
  /// Damage each bullet does to the hovercraft, whose health runs 0..1.
  float bulletDamage = 0;
  /// Uniform scale of each soldier's body.
  float enemySize = 0;
  /// Cash paid per soldier killed.
  int32_t cash = 0;

  void Fields(fw::FieldVisitor& v);
};

}  // namespace game
