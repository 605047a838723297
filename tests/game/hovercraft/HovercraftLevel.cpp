/*
 * Completes a loaded level while it is still dormant and only then hands it to the engine.
 * LoadRiggedLevel finds the hull and the canvas by name, rigs them, lays the ground and runs the
 * caller's `build`, which is the place to call AddSquad and AddTank. Soldier and missile templates
 * are kept in the separate `templates` scene, so they never stand in the level themselves.
 * PlayUntilTheEnd then runs the live level.
 */
#include "tests/game/hovercraft/HovercraftLevel.h"

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyManager.h"
#include "tests/game/enemies/EnemyLevel.h"
#include "tests/support/SetFields.h"

namespace game::test {
namespace {

// The first object with this name wins. A missing one fails the test but still yields a fresh
// object, since a reference has to be returned.
fw::SceneObject& Named(fw::Scene& scene, const std::string& name) {
  for (fw::SceneObject* o : scene.objects()) {
    if (o->name() == name) return *o;
  }
  ADD_FAILURE() << "the level has no " << name;
  return scene.CreateObject(name);
}

fw::SceneObject& Child(fw::SceneObject& parent, const std::string& name,
                       const fw::Vector3& localPosition = {}) {
  fw::SceneObject& child = parent.scene().CreateObject(name, &parent.node());
  child.node().SetLocalPosition(localPosition);
  return child;
}

}  // namespace

HovercraftLevel::HovercraftLevel() {
  UseGameCollisions(engine->settings());
}

void HovercraftLevel::LoadRiggedLevel(const std::function<void(fw::Scene&)>& build) {
  std::string error;
  // Either assert below ends this method before the engine's current scene is replaced.
  std::unique_ptr<fw::Scene> level = engine->assets().BuildScene("PhxControl", &error);
  ASSERT_TRUE(level) << error;
  fw::SceneObject& hull = Named(*level, "Hovercraft");
  fw::Canvas* canvas = Named(*level, "Canvas").GetComponent<fw::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // Passing the hull rigs the level's own object and keeps a HovercraftControl already on it.
  rig = AddHovercraft(*level, *canvas, shots, &hull);
  hull.node().SetPosition({0, kHullHeight, 0});
  AddGround(*level);
  // Last before going live, so `build` finds the hull rigged and the ground in place.
  if (build) build(*level);
  engine->ReplaceScene(std::move(level));
}

fw::SceneObject& HovercraftLevel::SoldierTemplate() {
  // Built on first use and then shared by every squad of the test.
  if (soldier_) return *soldier_;
  fw::SceneObject& root = templates.CreateObject("Soldier");
  root.SetTag("Enemy");
  root.SetLayer(kEnemyLayer);
  fw::BoxCollider& box = root.AddComponent<fw::BoxCollider>();
  box.size = {1, 2, 1};
  // Half the height up, so the node is at the soldier's feet.
  box.center = {0, 1, 0};
  root.AddComponent<Enemy>().gunEndpoint = &Child(root, "Muzzle", {0, 1, 0.6f}).node();
  Child(root, "Body");
  soldier_ = &root;
  return root;
}

void HovercraftLevel::AddSquad(fw::Scene& level, const fw::Vector3& position, int32_t capacity,
                               float health) {
  fw::SceneObject& locator = level.CreateObject("Squad");
  locator.SetTag("EnemyTerrain");
  locator.node().SetPosition(position);
  fw::BoxCollider& zone = locator.AddComponent<fw::BoxCollider>();
  zone.isTrigger = true;
  // 5 units to each side of the locator: a squad at Z 9 notices a hull from Z 4 to 14.
  zone.size = {10, 4, 10};
  SquadFormation& squad = locator.AddComponent<SquadFormation>();
  fw::test::SetFields(squad, R"({"radiusFactor": 1, "angleFactor": 1})");
  SetReference(squad, "enemyTemplate", SoldierTemplate());

  Wave wave;
  wave.capacity = capacity;
  wave.waveLocator = &locator.node();
  // Equal limits leave no spread in the fire rate.
  wave.minFireRate = wave.maxFireRate = 1.5f;
  wave.health = health;
  wave.bulletDamage = 0.05f;
  wave.enemySize = 1;
  wave.cash = 15;
  Named(level, "EnemyManager").GetComponent<EnemyManager>()->waves.push_back(wave);
}

void HovercraftLevel::AddTank(fw::Scene& level, const fw::Vector3& position, float missileDamage) {
  // Each tank gets a missile template of its own, so tanks with different damage can share a
  // level.
  fw::SceneObject& missile = templates.CreateObject("Missile");
  missile.SetLayer(kEnemyProjectileLayer);
  missile.AddComponent<fw::SphereCollider>().radius = 0.2f;
  fw::PhysicsBody& body = missile.AddComponent<fw::PhysicsBody>();
  body.useGravity = false;
  body.drag = 0;
  body.continuousCollision = false;
  ExplodingProjectile& shot = missile.AddComponent<ExplodingProjectile>();
  shot.isEnemyProjectile = true;
  shot.damage = missileDamage;
  auto plasma = fw::AssetRef<fw::ProjectilePreset>::Make();
  plasma->bodyTemplate = &missile;
  plasma->minImpulse = plasma->maxImpulse = 1500;  // 30 units per second from one 0.02 s step

  fw::SceneObject& root = level.CreateObject("Tank");
  root.SetTag("Obstacle");
  root.SetLayer(kEnemyLayer);
  root.node().SetPosition(position);
  // 1.5 high around its centre: a tank placed at Y 0.75 stands on the ground.
  root.AddComponent<fw::BoxCollider>().size = {2, 1.5f, 3};
  Tank& tank = root.AddComponent<Tank>();
  fw::SceneObject& barrel = Child(root, "Barrel", {0, 1, 0});
  tank.barrel = &barrel.node();
  // A child of the barrel, so it turns with it; at 2 units it lies past the tank's front, 1.5 from
  // the centre.
  tank.spawnPosition = &Child(barrel, "Spawn", {0, 0, 2}).node();
  tank.health = 1;
  tank.radiusFactor = 60;
  tank.hoverCraftLayer = fw::LayerMask::Of(kPlayerLayer);
  tank.plasma = plasma;
  tank.cash = 40;
}

void HovercraftLevel::PlayUntilTheEnd(double seconds) {
  // Returns at once if the level has not started, and says nothing about why it stopped, so
  // callers check the status afterwards.
  for (double t = 0; t < seconds && GameManager::status() == GameManager::Status::STARTED;
       t += 1.0 / 60.0) {
    Frame();
  }
}

}  // namespace game::test
