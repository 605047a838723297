/*
 * Turns pointer and stick input into motion in two stages. The frame update records where a press
 * began and whether it is still held; the physics step reads that to turn the hull, then sets the
 * forward velocity whether pressed or not. Init has to run first, because it finds the body and
 * the joystick's base and stores the screen size. Trigger callbacks stand apart and pass zone
 * entries and exits on to the squad.
 */
#include "game/hovercraft/HovercraftControl.h"

#include "game/enemies/MainCamera.h"
#include "game/enemies/SquadFormation.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"

namespace game {
namespace {

constexpr fw::EnumEntry kControlModeNames[] = {{"JOYSTICK", 0}, {"MANUAL", 1}};

// Presses the hull onto the ground; the body's own gravity is off while it drives.
constexpr fw::Vector3 kDownForce{0, -5, 0};
// With nothing under it, the hovercraft is pulled straight down at once.
constexpr fw::Vector3 kNoGroundPull{0, -1000, 0};
// The health bar hangs this far below the hull on the screen.
constexpr float kHealthBarDrop = 5.6f;
// How fast a drag turns the hovercraft, per second.
constexpr float kDragTurnRate = 5;

}  // namespace

std::span<const fw::EnumEntry> EnumEntries(HovercraftControl::ControlMode) {
  return kControlModeNames;
}

void HovercraftControl::Fields(fw::FieldVisitor& v) {
  v("pressed", pressed);
  v("pressedPosition", pressedPosition);
  v("currentPosition", currentPosition);
  v("speed", speed);
  v("screenWidth", screenWidth);
  v("screenHeight", screenHeight);
  v("onScreenJoystick", onScreenJoystick);
  v("groundLayer", groundLayer);
  v("controlMode", controlMode);
  v("rotateToTerrain", rotateToTerrain);
  v("rotateSpeed", rotateSpeed);
  v("fan", fan);
  v("fanSpeed", fanSpeed);
  v("healthBar", healthBar);
  v("engineFx", engineFx);
  v("waterSmokeColor", waterSmokeColor);
  v("landSmokeColor", landSmokeColor);
  v("rb", rb);
  v("direction", direction);
  v("joystick", joystick);
  v("trails", trails);

  v("enemyLayer", enemyLayer);
  v("barrels", barrels);
  v("fireRate", fireRate);
  v("bombList", bombList);
  v("shell", shell);
  v("scanRadius", scanRadius);
  v("gun", gun);
  v("weaponLevel", weaponLevel);
  v("firstTime", firstTime);

  v("health", health);
  v("smokeFx", smokeFx);
  v("explosionFx", explosionFx);
  v("destroyed", destroyed);
  v("healthProgress", healthProgress);
}

// Copies the fire rate out of the row because Fire checks that field; damage and radius are read
// from `weaponLevel` at each shot.
void HovercraftControl::Init(const WeaponLevel& weapon, const HealthLevel& healthRow) {
  weaponLevel = weapon;
  health = healthRow.health;
  fireRate = weapon.fireRate;
  fw::Log("Fire rate: " + fw::text::ShortestFloat(fireRate));
  screenWidth = static_cast<float>(fw::Screen::width());
  screenHeight = static_cast<float>(fw::Screen::height());
  scanCor = StartRoutine(ScanAndShoot());
  rb = object().GetComponent<fw::PhysicsBody>();
  joystick = onScreenJoystick ? onScreenJoystick->base() : nullptr;
  if (healthBar) healthBar->object().SetActive(false);
}

// On a 1920 by 1080 screen the pointer at (1200, 300) gives (240, -240). The size is the one Init
// stored, not the current one.
fw::Vector2 HovercraftControl::GetCorrectedMousePosition() const {
  const fw::Vector3 pointer = scene().Service<fw::Input>().mousePosition();
  return {pointer.x - screenWidth * 0.5f, pointer.y - screenHeight * 0.5f};
}

void HovercraftControl::Update() {
  const fw::Input& input = scene().Service<fw::Input>();
  if (input.GetMouseButtonDown(0)) {
    pressed = true;
    pressedPosition = GetCorrectedMousePosition();
    if (joystick) {
      // The base is laid out in canvas units; the pointer is in pixels.
      const fw::Canvas* canvas = joystick->object().GetComponentInParent<fw::Canvas>();
      const float scale = canvas ? canvas->appliedScaleFactor() : 1.0f;
      // At a scale of 1.5, a press 300 pixels right of the centre puts the base 200 units right.
      joystick->SetAnchoredPosition(pressedPosition / scale);
    }
  } else if (input.GetMouseButtonUp(0)) {
    pressed = false;
  }
  if (pressed && fan) fan->Rotate(fw::Vector3(fanSpeed * fw::Time::deltaTime(), 0, 0));
  PlaceHealthBar();
}

void HovercraftControl::PlaceHealthBar() {
  const fw::Camera* camera = MainCamera::Get();
  if (!healthBar || !camera) return;
  const fw::Vector3 below = node().position() + fw::Vector3::Down() * kHealthBarDrop;
  const fw::Vector3 screen = camera->WorldToScreenPoint(below);
  fw::Node& bar = healthBar->node();
  // The bar takes x and y from the projection and keeps its own depth.
  bar.SetPosition({screen.x, screen.y, bar.position().z});
}

void HovercraftControl::FixedUpdate() {
  direction = onScreenJoystick
                  ? fw::Vector3(onScreenJoystick->Horizontal(), 0, onScreenJoystick->Vertical())
                  : fw::Vector3::Zero();
  if (pressed) {
    if (controlMode == ControlMode::JOYSTICK) {
      AlignToGround();
    } else {
      SteerByDrag();
    }
  }
  // Replaces the body's velocity each step, so speed does not build up. `speed` is scaled by the
  // step: 500 at a 0.02 s step gives 10 units per second.
  if (rb) rb->SetVelocity(node().forward() * speed * fw::Time::fixedDeltaTime() + kDownForce);
}

void HovercraftControl::AlignToGround() {
  fw::RaycastHit hit;
  const fw::Vector3 up = node().up();
  // The ray runs along the hull's own down, not the world's. A miss skips both the steering and
  // the surface effects for this step.
  if (!fw::Physics::Raycast(node().position(), -up, &hit, fw::mathf::kInfinity, groundLayer)) {
    if (rb) rb->AddForce(kNoGroundPull, fw::ForceMode::kVelocityChange);
    return;
  }
  // Only the camera's heading counts, so the stick's "up" is away from the camera on the map.
  const fw::Camera* camera = MainCamera::Get();
  const fw::Quaternion view = camera ? camera->node().rotation() : fw::Quaternion::Identity();
  const fw::Quaternion heading(0, view.y, 0, view.w);
  const fw::Quaternion steering = fw::Quaternion::LookRotation(direction, up) * heading;
  // The right-hand factor acts first: the hull is steered, then tilted by the turn that carries
  // its current up onto the ground normal.
  rotateToTerrain = fw::Quaternion::FromToRotation(up, hit.normal) * steering;
  // A rate of 5 and a 0.02 s step give 0.1, so each step closes about a tenth of the remaining
  // turn.
  const fw::Quaternion next = fw::Quaternion::Lerp(node().rotation(), rotateToTerrain,
                                                   fw::Time::fixedDeltaTime() * rotateSpeed);
  if (rb) rb->MoveRotation(next);
  ShowSurface(hit.object()->CompareTag("Water"));
}

// Runs only while the stick steers over ground, so the last surface's look stays after release.
void HovercraftControl::ShowSurface(bool water) {
  for (size_t i = 0; i < trails.size() && i < 2; ++i) {
    if (trails[i]) trails[i]->SetEnabled(!water);
  }
  if (!engineFx) return;
  engineFx->SetEmissionEnabled(water);
  engineFx->startColor = water ? waterSmokeColor : landSmokeColor;
}

void HovercraftControl::SteerByDrag() {
  currentPosition = GetCorrectedMousePosition();
  // Normalizing drops the drag's length: (30, 40) becomes (0.6, 0.8), which steers toward world
  // (0.6, 0, 0.8) whatever the camera's heading.
  const fw::Vector2 drag = (currentPosition - pressedPosition).Normalized();
  fw::Node& self = node();
  const float step = fw::Time::fixedDeltaTime();
  self.SetPosition(self.position() + self.forward() * speed * step);
  const fw::Quaternion toward =
      fw::Quaternion::LookRotation(fw::Vector3(drag.x, 0, drag.y), self.up());
  self.SetRotation(fw::Quaternion::Lerp(self.rotation(), toward, kDragTurnRate * step));
}

void HovercraftControl::OnTriggerEnter(fw::Collider& other) {
  if (!other.object().CompareTag("EnemyTerrain")) return;
  TellSquad(other, true);
  // A wreck can still enter a zone: its bar stays hidden, though the squad is told all the same.
  if (!destroyed && healthBar) healthBar->object().SetActive(true);
}

void HovercraftControl::OnTriggerExit(fw::Collider& other) {
  if (other.object().CompareTag("EnemyTerrain")) TellSquad(other, false);
}

void HovercraftControl::TellSquad(fw::Collider& other, bool look) {
  // A zone with no squad on it or above it is ignored.
  if (auto* squad = other.object().GetComponentInParent<SquadFormation>()) {
    squad->LookAtHovercraft(node(), look);
  }
}

}  // namespace game
