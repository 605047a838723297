#pragma once
// The player's hovercraft. It drives forward at a constant speed and the player only turns it,
// with the on-screen joystick (read relative to the camera's heading, while the hull tilts to
// the ground and switches its spray and wake between water and land) or by dragging a finger.
// Its gun scans a sphere each frame, aims at the nearest enemy in a narrow cone ahead and fires
// both barrels by itself. Hits lower its health; at zero it explodes and the level is lost.
//
// The body is not floated by a force: each physics step sets its velocity to the forward motion
// plus a constant push down, and the ground's colliders carry it. The game manager calls Init
// when the level is created; the component starts disabled and StartGame enables it. Trigger
// and collision callbacks (squad zones, ramming) run also while it is disabled.
//
// The class is one component in three files: set-up and driving here, the weapons in
// HovercraftWeapons.cpp, damage and ramming in HovercraftDamage.cpp.

#include <span>
#include <vector>

#include "game/flow/HealthLevel.h"
#include "game/flow/WeaponLevel.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace game {

class Obstacle;

/// The player's hovercraft; starts disabled in the scene.
class HovercraftControl : public fw::Component {
 public:
  FW_COMPONENT(HovercraftControl)

  /// How a held finger steers.
  enum class ControlMode : int32_t {
    JOYSTICK = 0,  ///< The on-screen joystick, relative to the camera; the hull follows the ground.
    MANUAL = 1,    ///< The drag from where the finger went down to where it is now.
  };

  /// One muzzle of the gun.
  struct Barrel {
    /// Where and in which direction projectiles leave.
    fw::Handle<fw::Node> spawnPosition;
    /// Game time of this barrel's last shot; 0 until its first.
    float lastFiredTime = 0;

    void Fields(fw::FieldVisitor& v) {
      v("spawnPosition", spawnPosition);
      v("lastFiredTime", lastFiredTime);
    }
  };

  // ---- Set-up and driving ---------------------------------------------------------------------

  /// Takes the rows of the owned upgrade levels, starts the target scan, finds the body and the
  /// joystick's base and hides the health bar.
  void Init(const WeaponLevel& weaponLevel, const HealthLevel& healthLevel);
  /// The pointer in pixels relative to the screen centre.
  fw::Vector2 GetCorrectedMousePosition() const;

  // ---- Weapons --------------------------------------------------------------------------------

  /// Each frame: finds the nearest enemy in the cone ahead, aims the gun and fires both barrels.
  fw::Routine ScanAndShoot();
  /// Fires one projectile from `barrel` if its interval has passed since its last shot.
  void Fire(Barrel& barrel);

  // ---- Damage ---------------------------------------------------------------------------------

  /// Takes damage from an enemy shot; at zero health the hovercraft explodes and the level is
  /// lost. Nothing happens once destroyed.
  void Hit(float damage);
  /// Switches the hovercraft off for good after a won level: no explosion, nothing moves.
  void DisableHovercraft();

  void Fields(fw::FieldVisitor& v) override;

  // Driving.
  bool pressed = false;
  fw::Vector2 pressedPosition;
  fw::Vector2 currentPosition;
  float speed = 0;
  float screenWidth = 0;
  float screenHeight = 0;
  fw::Handle<fw::OnScreenJoystick> onScreenJoystick;
  fw::LayerMask groundLayer;
  ControlMode controlMode = ControlMode::JOYSTICK;
  fw::Quaternion rotateToTerrain;
  float rotateSpeed = 5;
  fw::Handle<fw::Node> fan;
  float fanSpeed = 0;
  fw::Handle<fw::Slider> healthBar;
  fw::Handle<fw::ParticleSystem> engineFx;
  fw::Color waterSmokeColor;
  fw::Color landSmokeColor;
  fw::Handle<fw::PhysicsBody> rb;
  fw::Vector3 direction;
  fw::Handle<fw::RectNode> joystick;
  std::vector<fw::Handle<fw::TrailRenderer>> trails;

  // Weapons.
  fw::LayerMask enemyLayer;
  std::vector<Barrel> barrels;
  float fireRate = 0;
  std::vector<fw::AssetRef<fw::ProjectilePreset>> bombList;
  fw::Handle<fw::Node> shell;
  float scanRadius = 5;
  fw::RoutineHandle scanCor;
  fw::Handle<fw::Node> gun;
  WeaponLevel weaponLevel;
  bool firstTime = true;

  // Damage.
  float health = 1;
  fw::Handle<fw::ParticleSystem> smokeFx;
  fw::Handle<fw::ParticleSystem> explosionFx;
  bool destroyed = false;
  fw::Handle<fw::Text> healthProgress;

 protected:
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(fw::Collider& other) override;
  void OnTriggerExit(fw::Collider& other) override;
  void OnCollisionEnter(const fw::Collision& collision) override;

 private:
  /// One scan candidate: an obstacle, its distance, and the query's order for stable ties.
  struct Candidate {
    Obstacle* obstacle;
    float distance;
    size_t order;
  };

  void AlignToGround();
  void SteerByDrag();
  void ShowSurface(bool water);
  void PlaceHealthBar();
  /// Tells the squad whose zone `other` is that the hovercraft came in or left.
  void TellSquad(fw::Collider& other, bool look);
  void Explode();
  void StopScan();
  /// The scan's candidates in range, nearest first; reuses the member storage.
  std::span<const Candidate> FindCandidates();
  /// The nearest candidate within the cone ahead, or nullptr.
  Obstacle* PickTarget(std::span<const Candidate> candidates) const;

  // Scan storage, kept from frame to frame so a steady scan allocates nothing.
  std::vector<fw::Collider*> scanHits_;
  std::vector<Candidate> candidates_;
};

/// Scene-file names of the control modes: JOYSTICK, MANUAL.
std::span<const fw::EnumEntry> EnumEntries(HovercraftControl::ControlMode);

}  // namespace game
