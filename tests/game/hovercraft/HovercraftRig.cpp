/*
 * Puts together in code what the hovercraft tests need: the hull with its control, effects and
 * bars, the shot templates, and a canvas, ground and camera around it. AddHovercraft needs the
 * canvas and a ShotKit made beforehand, and connects everything while the hull is inactive. The
 * HovercraftRig it returns holds plain pointers into the scene, so it is good only as long as that
 * scene's objects are.
 */
#include "tests/game/hovercraft/HovercraftRig.h"

namespace game::test {
namespace {

fw::SceneObject& Child(fw::Scene& scene, fw::SceneObject& parent, const std::string& name,
                       const fw::Vector3& localPosition = {}) {
  fw::SceneObject& o = scene.CreateObject(name, &parent.node());
  o.node().SetLocalPosition(localPosition);
  return o;
}

fw::ParticleSystem& AddEffect(fw::Scene& scene, fw::SceneObject& parent, const std::string& name) {
  fw::ParticleSystem& fx = Child(scene, parent, name).AddComponent<fw::ParticleSystem>();
  // Silent until told to play, so a test that sees it playing knows the game code started it.
  fx.playOnAwake = false;
  return fx;
}

// Takes any component as the parent, so a widget can hang from the canvas or from another widget.
// The RectNode goes on before the widget itself.
template <class T>
T& AddUi(fw::Scene& scene, fw::Component& parent, const std::string& name, fw::Vector2 size) {
  fw::SceneObject& o = scene.CreateObject(name, &parent.node());
  o.SetLayer(5);
  fw::RectNode& rect = o.AddComponent<fw::RectNode>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({});
  return o.AddComponent<T>();
}

}  // namespace

// Player shots and enemies do not collide in physics, so a shot's hit on a soldier has to come
// from the sweep described in ShotKit. Enemy projectiles pass through enemies and each other;
// their pairing with the player is not touched here.
void UseGameCollisions(fw::ProjectSettings& settings) {
  settings.SetLayersCollide(kEnemyLayer, kEnemyLayer, false);
  settings.SetLayersCollide(kProjectileLayer, kProjectileLayer, false);
  settings.SetLayersCollide(kProjectileLayer, kPlayerLayer, false);
  settings.SetLayersCollide(kProjectileLayer, kEnemyLayer, false);
  settings.SetLayersCollide(kEnemyProjectileLayer, kEnemyLayer, false);
  settings.SetLayersCollide(kEnemyProjectileLayer, kEnemyProjectileLayer, false);
}

ShotKit::ShotKit() {
  shot = &templates.CreateObject("Shot");
  shot->SetLayer(kProjectileLayer);
  shot->AddComponent<fw::SphereCollider>().radius = 0.1f;
  fw::PhysicsBody& body = shot->AddComponent<fw::PhysicsBody>();
  body.useGravity = false;
  body.drag = 0;
  body.angularDrag = 0;
  // The shot's own sweep finds what it flies into; a swept body would stop short of it.
  body.continuousCollision = false;
  shot->AddComponent<ExplodingProjectile>();
  flash = &templates.CreateObject("Flash");
  shellCasing = &templates.CreateObject("ShellCasing");
  impact = &templates.CreateObject("Impact");
  projectile().impactTemplate = impact;

  preset = fw::AssetRef<fw::ProjectilePreset>::Make();
  preset->bodyTemplate = shot;
  preset->muzzleFlare = flash;
  preset->shellTemplate = shellCasing;
  preset->hasShells = true;
  // Equal limits give every shot the same push.
  preset->minImpulse = 10;
  preset->maxImpulse = 10;
}

fw::Canvas& AddCanvas(fw::Scene& scene) {
  fw::SceneObject& o = scene.CreateObject("Canvas");
  o.SetLayer(5);
  return o.AddComponent<fw::Canvas>();
}

fw::OnScreenJoystick& AddJoystick(fw::Scene& scene, fw::Canvas& canvas) {
  fw::Image& area = AddUi<fw::Image>(scene, canvas, "Joystick", {});
  fw::RectNode& rect = *area.object().GetComponent<fw::RectNode>();
  // Stretched from corner to corner with no extra size, the area covers the whole canvas, so a
  // press anywhere reaches the stick.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetAnchoredPosition({});
  // Invisible, yet still an image that can receive the press.
  area.color = fw::Color::Clear();
  fw::OnScreenJoystick& stick = area.object().AddComponent<fw::OnScreenJoystick>();
  stick.movementRange = 100;
  // The base lies on top of the area and must not take the press from it. Its half width of 100
  // equals the stick's range.
  AddUi<fw::Image>(scene, stick, "JoystickBase", {200, 200}).raycastTarget = false;
  return stick;
}

HovercraftRig AddHovercraft(fw::Scene& scene, fw::Canvas& canvas, const ShotKit& shots,
                            fw::SceneObject* hull) {
  fw::SceneObject& root = hull ? *hull : scene.CreateObject("Hovercraft");
  const bool wasActive = root.activeSelf();
  // Inactive while it is built, so no component wakes up before its references are set. The end of
  // the function restores the earlier state, and a hull that came in inactive stays so.
  root.SetActive(false);
  root.SetTag("Player");
  root.SetLayer(kPlayerLayer);
  fw::BoxCollider& box = root.AddComponent<fw::BoxCollider>();
  box.size = {1, kHullHeight, 2};
  // The node sits on top of the box, whose underside is kHullHeight below it. A hull at Y =
  // kHullHeight therefore just touches ground whose top is at 0.
  box.center = {0, -kHullHeight / 2, 0};

  HovercraftRig rig;
  rig.body = &root.AddComponent<fw::PhysicsBody>();
  // The control's own downward push replaces gravity while driving, and frozen rotation keeps
  // collisions from turning the hull.
  rig.body->useGravity = false;
  rig.body->drag = 0;
  rig.body->angularDrag = 0;
  rig.body->constraints = fw::Constraints::FreezeRotation;

  // A hull from a loaded level may bring its control along; a second one would leave two of them
  // driving the same body.
  rig.control = root.GetComponent<HovercraftControl>();
  if (!rig.control) rig.control = &root.AddComponent<HovercraftControl>();
  HovercraftControl& c = *rig.control;
  // Stays off until the game or a test starts the drive.
  c.SetEnabled(false);
  c.speed = 250;
  c.groundLayer = fw::LayerMask::Of(kGroundLayer);
  c.enemyLayer = fw::LayerMask::Of(kEnemyLayer);
  c.waterSmokeColor = fw::Color(0, 0.5f, 1, 1);
  c.landSmokeColor = fw::Color(0.6f, 0.4f, 0.2f, 1);
  c.fanSpeed = 90;

  fw::SceneObject& gun = Child(scene, root, "Gun", {0, 0.2f, 0});
  // The gun starts a quarter turn to the right of the hull's heading. The barrels are its children
  // and turn with it.
  gun.node().SetLocalEulerAngles({0, 90, 0});
  rig.gun = &gun.node();
  rig.barrel0 = &Child(scene, gun, "Barrel0", {-0.2f, 0, 0.6f}).node();
  rig.barrel1 = &Child(scene, gun, "Barrel1", {0.2f, 0, 0.6f}).node();
  rig.shell = &Child(scene, root, "Shell", {0.5f, 0, 0}).node();
  rig.fan = &Child(scene, root, "Fan", {0, 0, -0.9f}).node();
  rig.trail0 = &Child(scene, root, "Trail0", {-0.4f, -1, -1}).AddComponent<fw::TrailRenderer>();
  rig.trail1 = &Child(scene, root, "Trail1", {0.4f, -1, -1}).AddComponent<fw::TrailRenderer>();
  rig.engineFx = &AddEffect(scene, root, "EngineFx");
  rig.smokeFx = &AddEffect(scene, root, "SmokeFx");
  rig.explosionFx = &AddEffect(scene, root, "ExplosionFx");

  // The bar and its text belong to the canvas, not to the hull, so they do not follow it by
  // themselves.
  rig.healthBar = &AddUi<fw::Slider>(scene, canvas, "HealthBar", {160, 20});
  rig.healthBar->interactable = false;
  rig.healthBar->SetValue(1);
  rig.healthProgress = &AddUi<fw::Text>(scene, canvas, "HealthProgress", {200, 60});
  rig.joystick = &AddJoystick(scene, canvas);

  c.onScreenJoystick = rig.joystick;
  c.fan = rig.fan;
  c.healthBar = rig.healthBar;
  c.engineFx = rig.engineFx;
  c.trails = {rig.trail0, rig.trail1};
  c.barrels = {{rig.barrel0, 0}, {rig.barrel1, 0}};
  c.bombList = {shots.preset};
  c.shell = rig.shell;
  c.gun = rig.gun;
  c.smokeFx = rig.smokeFx;
  c.explosionFx = rig.explosionFx;
  c.healthProgress = rig.healthProgress;

  root.SetActive(wasActive);
  return rig;
}

fw::BoxCollider& AddGround(fw::Scene& scene, const std::string& tag, float top) {
  fw::SceneObject& o = scene.CreateObject(tag);
  o.SetTag(tag);
  o.SetLayer(kGroundLayer);
  // The box is 1 thick, so its centre lies half a unit below `top`: a top of -100 puts it at
  // -100.5.
  o.node().SetPosition({0, top - 0.5f, 0});
  fw::BoxCollider& box = o.AddComponent<fw::BoxCollider>();
  box.size = {400, 1, 400};
  return box;
}

fw::Camera& AddMainCamera(fw::Scene& scene, const fw::Quaternion& rotation) {
  fw::SceneObject& o = scene.CreateObject("Main Camera");
  o.SetTag("MainCamera");
  // Backs away 20 units along its own view, so it looks at the origin at any rotation. Pitched
  // down 45 degrees it stands at about (0, 14.1, -14.1).
  o.node().SetPositionAndRotation(rotation * fw::Vector3(0, 0, -20), rotation);
  return o.AddComponent<fw::Camera>();
}

}  // namespace game::test
