#include "game/hovercraft/HovercraftControl.h"

#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"

namespace game {

void HovercraftControl::Fields(fw::FieldVisitor& v) {
  v("healthBar", healthBar);
}

void HovercraftControl::Init(const WeaponLevel& weapon, const HealthLevel& healthRow) {
  weaponLevel = weapon;
  health = healthRow.health;
  fireRate = weapon.fireRate;
  fw::Log("Fire rate: " + fw::text::ShortestFloat(fireRate));
  screenWidth = static_cast<float>(fw::Screen::width());
  screenHeight = static_cast<float>(fw::Screen::height());
  if (healthBar) healthBar->object().SetActive(false);
}

void HovercraftControl::DisableHovercraft() {
  destroyed = true;
  StopRoutine(scanCor);
  if (healthBar) healthBar->object().SetActive(false);
  SetEnabled(false);
}

void HovercraftControl::Hit(float damage) {
  if (destroyed) return;
  health -= damage;
}

}  // namespace game
