#pragma once
// The player's hovercraft and its surroundings built in code: a hull with its gun, barrels,
// fan, wake trails and effects, its health bar and joystick on a canvas, flat ground, a main
// camera, enemies and the shot's templates. The builders work on a live scene or on a dormant
// one that is about to go live (a level scene loaded from a file and completed in code).

#include <string>

#include "game/hovercraft/ExplodingProjectile.h"
#include "game/hovercraft/HovercraftControl.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace game::test {

inline constexpr int kGroundLayer = 6;
inline constexpr int kPlayerLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kProjectileLayer = 10;
inline constexpr int kEnemyProjectileLayer = 11;
/// The hull's origin sits on top of its box, this far above the ground it rests on.
inline constexpr float kHullHeight = 1;

/// The game's collision rules: shots pass through their shooter's side and each other, and
/// player shots meet enemies through their sweep only.
void UseGameCollisions(fw::ProjectSettings& settings);

/// Everything of the hovercraft a test looks at.
struct HovercraftRig {
  HovercraftControl* control = nullptr;
  fw::PhysicsBody* body = nullptr;
  fw::Node* gun = nullptr;
  fw::Node* barrel0 = nullptr;
  fw::Node* barrel1 = nullptr;
  fw::Node* shell = nullptr;
  fw::Node* fan = nullptr;
  fw::TrailRenderer* trail0 = nullptr;
  fw::TrailRenderer* trail1 = nullptr;
  fw::ParticleSystem* engineFx = nullptr;
  fw::ParticleSystem* smokeFx = nullptr;
  fw::ParticleSystem* explosionFx = nullptr;
  fw::Slider* healthBar = nullptr;
  fw::Text* healthProgress = nullptr;
  fw::OnScreenJoystick* joystick = nullptr;

  fw::SceneObject& object() const { return control->object(); }
  fw::Node& node() const { return control->node(); }
};

/// Templates of one projectile kind, kept in a dormant scene of their own.
struct ShotKit {
  ShotKit();

  fw::Scene templates{"templates"};
  /// A small sphere with a body (no gravity, no drag) and an ExplodingProjectile.
  fw::SceneObject* shot = nullptr;
  fw::SceneObject* flash = nullptr;
  fw::SceneObject* shellCasing = nullptr;
  fw::SceneObject* impact = nullptr;
  /// The shot, its flash and casing, launched with an impulse of 10 (a speed of 10).
  fw::AssetRef<fw::ProjectilePreset> preset;

  ExplodingProjectile& projectile() const { return *shot->GetComponent<ExplodingProjectile>(); }
};

/// A canvas on a new root object, scaled to the screen from a 1080 x 1920 reference.
fw::Canvas& AddCanvas(fw::Scene& scene);
/// A floating joystick over the whole canvas, taking presses through a clear image, with its
/// base as first child; 100 units of range.
fw::OnScreenJoystick& AddJoystick(fw::Scene& scene, fw::Canvas& canvas);
/// Fills `hull` (a new object when null) as the hovercraft: tag "Player", a 1 x 1 x 2 box below
/// its origin, a
/// body without gravity and with its rotation frozen, and a disabled HovercraftControl with
/// everything wired, its health bar and joystick on `canvas`. Speed 250 drives 5 units per
/// second at the 0.02 s step; the gun's rest is local Euler (0, 90, 0).
HovercraftRig AddHovercraft(fw::Scene& scene, fw::Canvas& canvas, const ShotKit& shots,
                            fw::SceneObject* hull = nullptr);
/// A static box whose top face is at `top`, on the ground layer, with `tag`.
fw::BoxCollider& AddGround(fw::Scene& scene, const std::string& tag = "Ground", float top = 0);
/// A camera tagged "MainCamera" with the given rotation, 20 units back from the origin.
fw::Camera& AddMainCamera(fw::Scene& scene, const fw::Quaternion& rotation);
/// An object on the enemy layer at `position` with a unit box collider, `tag`, and a `T`.
template <class T>
T& AddTarget(fw::Scene& scene, const std::string& name, const fw::Vector3& position,
             const std::string& tag = "Obstacle") {
  fw::SceneObject& o = scene.CreateObject(name);
  o.SetTag(tag);
  o.SetLayer(kEnemyLayer);
  o.node().SetPosition(position);
  o.AddComponent<fw::BoxCollider>();
  return o.AddComponent<T>();
}

}  // namespace game::test
