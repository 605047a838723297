/*
 * Builds the enemies, ground and projectile preset that the enemy tests place in the loaded level.
 * SetUp must run first, since it loads the level and makes the plasma preset that vehicles share.
 * Templates go into a scene of their own, and squads, tanks and hover enemies are created in the
 * running scene and wired to them. Public fields are assigned directly, while others are written
 * through the component's own field visitor. Random ranges get equal ends, so that tests can count
 * on exact values.
 */
#include "tests/game/enemies/EnemyLevel.h"

#include "game/enemies/EnemyBullet.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "tests/support/SetFields.h"

namespace game::test {
namespace {

/// Writes one reference field by name.
class ReferenceSetter final : public fw::FieldVisitor {
 public:
  ReferenceSetter(std::string name, fw::Referenceable& target)
      : name_(std::move(name)), target_(target) {}
  bool found = false;

  void Value(std::string_view, fw::ValueRef) override {}
  // Fields other than the named one pass through untouched. The reference stores a handle id, not
  // a pointer, so that id is what gets written.
  void Reference(std::string_view name, fw::ReferenceRef reference) override {
    if (name != name_) return;
    // Checks that the field's declared type takes this target, since writing a bare id would not
    // reveal a mismatch.
    EXPECT_TRUE(reference.target->accepts(&target_)) << name_;
    *reference.id = target_.handleId();
    found = true;
  }
  // Arrays and records are not entered, so a reference inside one is reported as not found.
  void Array(std::string_view, fw::ArrayRef&) override {}
  void Record(std::string_view, fw::RecordRef) override {}
  void Asset(std::string_view, fw::AssetSlot) override {}

 private:
  std::string name_;
  fw::Referenceable& target_;
};

fw::SceneObject& Child(fw::SceneObject& parent, const std::string& name,
                       const fw::Vector3& localPosition = {}) {
  fw::SceneObject& child = parent.scene().CreateObject(name, &parent.node());
  child.node().SetLocalPosition(localPosition);
  return child;
}

}  // namespace

// The check on `found` turns a misspelt or renamed field into a test failure instead of leaving
// the reference silently unset.
void SetReference(fw::Component& component, const std::string& name, fw::Referenceable& target) {
  ReferenceSetter setter(name, target);
  component.Fields(setter);
  EXPECT_TRUE(setter.found) << component.TypeName() << " has no reference " << name;
}

// Each call adds one kill and its value to the cash, so two soldiers worth 15 give 2 kills and 30.
// The function holds a handle to the counter, and the counter is also named as the listener's
// owner.
DestroyedEvent::Listener KillCounter::Callback() {
  return {this, [counter = fw::Handle<KillCounter>(this)](int32_t value) {
            ++counter->kills;
            counter->cash += value;
          }};
}

// LoadLevel comes first because the settings and the hovercraft are reached through the level.
// Switching off the three layer pairs lets bullets leave a soldier's muzzle without striking
// soldiers, pass through each other, and lets soldiers stand close together.
void EnemyLevel::SetUp() {
  LoadLevel();
  fw::ProjectSettings& settings = engine->settings();
  settings.SetLayersCollide(kSoldierLayer, kBulletLayer, false);
  settings.SetLayersCollide(kBulletLayer, kBulletLayer, false);
  settings.SetLayersCollide(kSoldierLayer, kSoldierLayer, false);

  hovercraft().SetLayer(kHovercraftLayer);
  hovercraft().AddComponent<fw::BoxCollider>().size = {2, 1, 3};

  fw::SceneObject& missile = templates.CreateObject("Missile");
  fw::PhysicsBody& body = missile.AddComponent<fw::PhysicsBody>();
  body.useGravity = false;
  body.drag = 0;
  missile.AddComponent<fw::SphereCollider>().radius = 0.2f;
  fw::SceneObject& flare = templates.CreateObject("Flare");
  plasma = fw::AssetRef<fw::ProjectilePreset>::Make();
  plasma->bodyTemplate = &missile;
  plasma->muzzleFlare = &flare;
  // Equal limits make the launch impulse 50 on each shot, whatever is drawn between them.
  plasma->minImpulse = 50;
  plasma->maxImpulse = 50;
}

// The box is 1 high, so its centre lies half a unit below `top`: a top of 0 gives a centre at
// -0.5. The height in `center` is ignored, and the box reaches 100 units to each side of its x and
// z.
fw::SceneObject& EnemyLevel::AddGround(const std::string& name, float top, const std::string& tag,
                                       int layer, const fw::Vector3& center) {
  fw::SceneObject& ground = engine.scene().CreateObject(name);
  ground.SetTag(tag);
  ground.SetLayer(layer);
  ground.node().SetPosition({center.x, top - 0.5f, center.z});
  ground.AddComponent<fw::BoxCollider>().size = {200, 1, 200};
  return ground;
}

// Built on the first call and then reused, so squads share one template, and a change made to it
// reaches the squads that spawn from it later.
fw::SceneObject& EnemyLevel::SoldierTemplate() {
  if (soldierTemplate != nullptr) return *soldierTemplate;
  fw::SceneObject& root = templates.CreateObject("Soldier");
  root.SetTag("Enemy");
  root.SetLayer(kSoldierLayer);
  fw::BoxCollider& box = root.AddComponent<fw::BoxCollider>();
  box.size = {1, 2, 1};
  // Half the height as the centre puts the box from y = 0 to y = 2, so a soldier's position is at
  // its feet.
  box.center = {0, 1, 0};
  fw::Animator& animator = root.AddComponent<fw::Animator>();
  auto controller = fw::AssetRef<fw::AnimatorController>::Make();
  controller->AddState("Idle", {}, true).AddState("Death", {}, false);
  // The Hit trigger leads to Death from whichever state is playing.
  controller->AddAnyStateTransition("Death", "Hit");
  animator.SetController(controller);
  Enemy& enemy = root.AddComponent<Enemy>();

  // Body has to be created before the other parts, because it is expected to be the root's first
  // child.
  fw::SceneObject& body = Child(root, "Body");
  body.AddComponent<fw::MeshHolder>().primitive = "Capsule";
  fw::SceneObject& gun = Child(root, "Gun", {0.3f, 1, 0.4f});
  gun.AddComponent<fw::MeshHolder>().primitive = "Box";
  gun.node().SetLocalScale({0.1f, 0.1f, 0.6f});
  fw::SceneObject& head = Child(root, "Head", {0, 1.8f, 0});
  // At z = 1.2 the muzzle lies 0.7 in front of the collider, whose front face is at z = 0.5.
  fw::SceneObject& muzzle = Child(root, "Muzzle", {0, 1, 1.2f});
  fw::SceneObject& holder = Child(root, "LabelHolder", {0, 2.5f, 0});
  fw::SceneObject& canvas = Child(holder, "CashCanvas");
  canvas.AddComponent<fw::RectNode>();
  canvas.AddComponent<fw::CanvasGroup>();
  // The cash label starts hidden, as its whole canvas is inactive.
  canvas.SetActive(false);
  fw::SceneObject& label = Child(canvas, "CashText");
  label.AddComponent<fw::RectNode>();

  enemy.animator = &animator;
  enemy.deathColor = fw::Color::Black();
  enemy.skin = &body.AddComponent<fw::MeshRenderer>();
  enemy.gun = &gun;
  enemy.head = &head.node();
  enemy.gunEndpoint = &muzzle.node();
  enemy.canvas = canvas.GetComponent<fw::RectNode>();
  enemy.cashText = &label.AddComponent<fw::Text>();
  soldierTemplate = &root;
  return root;
}

// The two factors are passed as JSON text and the template as a reference, both through the field
// visitor. This creates the locator and its formation; soldiers come with a wave, such as one from
// MakeWave.
SquadFormation& EnemyLevel::AddSquad(const std::string& name, const fw::Vector3& position,
                                     float radiusFactor, float angleFactor) {
  fw::SceneObject& locator = engine.scene().CreateObject(name);
  locator.SetTag("EnemyTerrain");
  locator.node().SetPosition(position);
  SquadFormation& squad = locator.AddComponent<SquadFormation>();
  fw::test::SetFields(squad, "{\"radiusFactor\": " + std::to_string(radiusFactor) +
                                 ", \"angleFactor\": " + std::to_string(angleFactor) + "}");
  SetReference(squad, "enemyTemplate", SoldierTemplate());
  return squad;
}

// Fills in a description and spawns nothing. The same value for the lowest and highest fire rate
// takes chance out of the firing interval.
Wave EnemyLevel::MakeWave(SquadFormation& squad, int32_t capacity, float fireRate) {
  Wave wave;
  wave.capacity = capacity;
  wave.waveLocator = &squad.node();
  wave.color = fw::Color::Red();
  wave.minFireRate = fireRate;
  wave.maxFireRate = fireRate;
  wave.health = 1;
  wave.bulletDamage = 0.05f;
  wave.enemySize = 1;
  wave.cash = 15;
  return wave;
}

// Soldiers are direct children of the locator, so the wave must have been spawned and `index` must
// be below its child count.
Enemy& EnemyLevel::SoldierOf(SquadFormation& squad, size_t index) {
  return *squad.node().child(index).object().GetComponent<Enemy>();
}

// Gives a tank or hover enemy its shared parts and settings. The vehicle must already be attached
// to its object, because the parts hang under that object and the fields are filled in on the
// component.
void EnemyLevel::AddVehicleParts(EnemyVehcile& vehicle) {
  fw::SceneObject& root = vehicle.object();
  root.SetTag("Obstacle");
  root.AddComponent<fw::BoxCollider>().size = {2, 1.5f, 3};
  fw::SceneObject& barrel = Child(root, "Barrel", {0, 1, 0});
  // A child of the barrel, so the spawn point swings with it when the barrel turns. Unturned, it
  // sits at (0, 1, 2) from the root.
  fw::SceneObject& spawn = Child(barrel, "Spawn", {0, 0, 2});
  fw::SceneObject& lifeBar = Child(root, "LifeBar", {0, 3, 0});
  fw::Slider& bar = Child(lifeBar, "HealthBar").AddComponent<fw::Slider>();
  bar.SetValue(1);
  fw::ParticleSystem& explosion = Child(root, "Explosion").AddComponent<fw::ParticleSystem>();
  // Clearing playOnAwake and stopping as well keeps the effect still until the vehicle's code
  // plays it. The smoke is treated the same way.
  explosion.playOnAwake = false;
  explosion.Stop();
  fw::ParticleSystem& smoke = Child(root, "Smoke").AddComponent<fw::ParticleSystem>();
  smoke.playOnAwake = false;
  smoke.Stop();

  vehicle.lifeBarCanvas = &lifeBar;
  vehicle.healthBar = &bar;
  vehicle.health = 1;
  vehicle.explosionFx = &explosion;
  vehicle.smoke = &smoke;
  vehicle.radiusFactor = 10;
  vehicle.hoverCraftLayer = fw::LayerMask::Of(kHovercraftLayer);
  vehicle.barrel = &barrel.node();
  vehicle.spawnPosition = &spawn.node();
  vehicle.fireRate = 2.5f;
  vehicle.plasma = plasma;
  vehicle.cash = 40;
}

Tank& EnemyLevel::AddTank(const std::string& name, const fw::Vector3& position) {
  fw::SceneObject& root = engine.scene().CreateObject(name);
  root.node().SetPosition(position);
  Tank& tank = root.AddComponent<Tank>();
  AddVehicleParts(tank);
  return tank;
}

// The single waypoint is 100 units away, which takes 50 s at 2 units a second, so the vehicle
// keeps moving through a short test. Each call also makes its own bullet template, with a damage
// of 0.3.
HoverEnemy& EnemyLevel::AddHoverEnemy(const std::string& name, const fw::Vector3& position) {
  fw::SceneObject& root = engine.scene().CreateObject(name);
  root.node().SetPosition(position);
  fw::WaypointFollower& follower = root.AddComponent<fw::WaypointFollower>();
  follower.waypoints = {position + fw::Vector3(100, 0, 0)};
  follower.speed = 2;
  follower.loop = false;
  HoverEnemy& enemy = root.AddComponent<HoverEnemy>();
  AddVehicleParts(enemy);
  enemy.waypointFollower = &follower;

  fw::SceneObject& bullet = templates.CreateObject("HoverBullet");
  bullet.SetLayer(kBulletLayer);
  fw::PhysicsBody& body = bullet.AddComponent<fw::PhysicsBody>();
  body.useGravity = false;
  // Kinematic until it is launched, so forces do not move a bullet that has not been fired.
  body.isKinematic = true;
  bullet.AddComponent<fw::SphereCollider>().radius = 0.1f;
  bullet.AddComponent<EnemyBullet>().SetDamage(0.3f);
  enemy.hoverBullet = &bullet;

  fw::SceneObject& popup = Child(root, "Popup", {0, 4, 0});
  popup.AddComponent<fw::CanvasGroup>();
  fw::SceneObject& panel = Child(popup, "Panel");
  fw::SceneObject& label = Child(panel, "CashText");
  label.SetActive(false);
  enemy.cashText = &label.AddComponent<fw::Text>();
  return enemy;
}

// Names must match exactly. Templates live in a separate scene and are not counted.
size_t EnemyLevel::CountNamed(const std::string& name) {
  size_t count = 0;
  for (const fw::SceneObject* o : engine.scene().objects()) count += o->name() == name ? 1 : 0;
  return count;
}

}  // namespace game::test
