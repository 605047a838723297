// HovercraftControl: hits, destruction, the switch-off after a won level, and ramming.

#include "game/enemies/Enemy.h"
#include "game/flow/GameManager.h"
#include "game/hovercraft/HovercraftControl.h"
#include "platform/random.h"
#include "platform/text.h"

namespace game {
namespace {

// Below this share of health the hull smokes.
constexpr float kSmokeBelow = 0.5f;
// The wreck is thrown up by this impulse and spun about world up by this many times a random
// whole number of -180..179.
constexpr float kWreckLift = 5;
constexpr float kWreckSpin = 5;
// Ramming an obstacle bounces the hovercraft back with this impulse.
constexpr float kRamBounce = 10;

}  // namespace

void HovercraftControl::Hit(float damage) {
  if (destroyed) return;
  health = fw::mathf::Clamp(health - damage, 0.0f, 1.0f);
  if (healthBar) healthBar->SetValue(health);
  if (smokeFx) {
    if (health < kSmokeBelow) {
      smokeFx->Play();
    } else {
      smokeFx->Stop();
    }
  }
  if (healthProgress) {
    const auto percent =
        static_cast<int32_t>(fw::rounding::RoundHalfToEven(static_cast<double>(health) * 100.0));
    healthProgress->text = fw::text::Format("{0}%", percent);
  }
  if (health <= 0) {
    Explode();
  } else if (healthBar) {
    healthBar->object().SetActive(true);
  }
}

void HovercraftControl::Explode() {
  destroyed = true;
  if (explosionFx) explosionFx->Play();
  StopScan();
  if (healthBar) healthBar->object().SetActive(false);
  GameManager::GameOver(false);
  SetEnabled(false);
  if (!rb) return;
  rb->SetUseGravity(true);
  rb->SetConstraints(fw::Constraints::None);
  rb->AddForce(fw::Vector3::Up() * kWreckLift, fw::ForceMode::kImpulse);
  const float spin = kWreckSpin * static_cast<float>(fw::Random::Range(-180, 180));
  rb->AddTorque({0, spin, 0}, fw::ForceMode::kImpulse);
}

void HovercraftControl::DisableHovercraft() {
  destroyed = true;
  StopScan();
  if (healthBar) healthBar->object().SetActive(false);
  SetEnabled(false);
}

void HovercraftControl::StopScan() {
  StopRoutine(scanCor);
}

void HovercraftControl::OnCollisionEnter(const fw::Collision& collision) {
  fw::SceneObject& other = *collision.object();
  if (other.CompareTag("Enemy")) {
    if (auto* enemy = other.GetComponentInParent<Enemy>()) enemy->Hit(0, true);
  } else if (other.CompareTag("Obstacle")) {
    // Contact normals point from the hovercraft toward what it struck: push the other way.
    if (rb) rb->AddForce(-kRamBounce * collision.GetContact(0).normal, fw::ForceMode::kImpulse);
  }
}

}  // namespace game
