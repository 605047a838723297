#pragma once
// A level's infantry for the physics benchmarks, built twice alike: once in the engine (scene
// objects with colliders and bodies) and once in a bare Bullet world. Soldiers are static
// capsules in squads of 50 on a ground box; their layer touches neither soldiers nor the
// ground, as in the level. Twenty vehicles drive in circles beside them.

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BareWorld.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace fw::bench {

constexpr int kSquadSize = 50;
constexpr int kSoldierLayer = 9;
constexpr int kGroundLayer = 6;
constexpr int kVehicles = 20;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr float kStep = 0.02f;

/// Where soldier `i` stands: squads 30 m apart on a square grid, soldiers 4 m apart in a squad.
inline fw::Vector3 SoldierPlace(int i, int soldiers) {
  const int squads = (soldiers + kSquadSize - 1) / kSquadSize;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(squads))));
  const int squad = i / kSquadSize;
  const int member = i % kSquadSize;
  return {static_cast<float>(squad % side) * 30.0f + static_cast<float>(member % 5) * 4.0f, 0.0f,
          static_cast<float>(squad / side) * 30.0f + static_cast<float>(member / 5) * 4.0f};
}

/// Half the side of a ground that holds the field and the vehicles' track.
inline float GroundHalf(int soldiers) {
  const int squads = (soldiers + kSquadSize - 1) / kSquadSize;
  return std::ceil(std::sqrt(static_cast<float>(squads))) * 30.0f + 40.0f;
}

/// Vehicle `i` drives a circle of 5 m at 5 m/s; this is its velocity at step `step`.
inline fw::Vector3 VehicleVelocity(int i, int step) {
  const float angle = static_cast<float>(step) * kStep + static_cast<float>(i);
  return {5.0f * std::cos(angle), 0.0f, 5.0f * std::sin(angle)};
}

inline fw::Vector3 VehicleStart(int i) {
  return {-20.0f - static_cast<float>(i % 4) * 12.0f, 0.5f, static_cast<float>(i / 4) * 12.0f};
}

/// The field in the engine's running scene.
struct EngineField {
  EngineField(fw::Engine& engine, int soldiers) {
    fw::ProjectSettings& settings = engine.settings();
    settings.SetLayersCollide(kSoldierLayer, kSoldierLayer, false);
    settings.SetLayersCollide(kSoldierLayer, kGroundLayer, false);
    fw::Scene& scene = engine.scene();
    fw::SceneObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(kGroundLayer);
    const float half = GroundHalf(soldiers);
    ground.node().SetPosition({half - 60.0f, -0.5f, half - 60.0f});
    ground.AddComponent<fw::BoxCollider>().size = {2 * half, 1, 2 * half};
    fw::Node* squad = nullptr;
    for (int i = 0; i < soldiers; ++i) {
      if (i % kSquadSize == 0) {
        squad = &scene.CreateObject("Squad").node();
        squad->SetPosition(SoldierPlace(i, soldiers));
      }
      fw::SceneObject& soldier = scene.CreateObject("Soldier", squad);
      soldier.SetLayer(kSoldierLayer);
      soldier.node().SetPosition(SoldierPlace(i, soldiers));
      fw::CapsuleCollider& capsule = soldier.AddComponent<fw::CapsuleCollider>();
      capsule.radius = kRadius;
      capsule.height = kHeight;
      capsule.center = {0, kHeight / 2, 0};
      nodes.push_back(&soldier.node());
    }
    for (int i = 0; i < kVehicles; ++i) {
      fw::SceneObject& vehicle = scene.CreateObject("Vehicle");
      vehicle.node().SetPosition(VehicleStart(i));
      vehicle.AddComponent<fw::BoxCollider>().size = {2, 1, 3};
      fw::PhysicsBody& body = vehicle.AddComponent<fw::PhysicsBody>();
      body.constraints = fw::Constraints::FreezeRotation;
      vehicles.push_back(&body);
    }
  }

  /// What game code does in a step: every soldier turns a degree, every vehicle steers.
  void Turn() {
    ++steps;
    const fw::Quaternion facing = fw::Quaternion::Euler(0, static_cast<float>(steps), 0);
    for (fw::Node* node : nodes) node->SetRotation(facing);
    for (int i = 0; i < kVehicles; ++i) {
      fw::Vector3 v = VehicleVelocity(i, steps);
      v.y = vehicles[static_cast<size_t>(i)]->velocity().y;
      vehicles[static_cast<size_t>(i)]->SetVelocity(v);
    }
  }

  std::vector<fw::Node*> nodes;
  std::vector<fw::PhysicsBody*> vehicles;
  int steps = 0;
};

/// The same field in a bare world.
struct BareField {
  explicit BareField(int soldiers) {
    const int soldierBit = 1 << kSoldierLayer;
    const int groundBit = 1 << kGroundLayer;
    const int everything = -1;
    const float half = GroundHalf(soldiers);
    bare.AddStatic(
        std::make_unique<btBoxShape>(btVector3(half, 0.5f, half)),
        btTransform(btQuaternion::getIdentity(), btVector3(half - 60.0f, -0.5f, half - 60.0f)),
        groundBit, everything & ~soldierBit);
    for (int i = 0; i < soldiers; ++i) {
      const fw::Vector3 at = SoldierPlace(i, soldiers);
      soldiers_.push_back(&bare.AddStatic(
          std::make_unique<btCapsuleShape>(kRadius, kHeight - 2 * kRadius),
          btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y + kHeight / 2, at.z)),
          soldierBit, everything & ~soldierBit & ~groundBit));
    }
    for (int i = 0; i < kVehicles; ++i) {
      const fw::Vector3 at = VehicleStart(i);
      btRigidBody& body =
          bare.AddBody(std::make_unique<btBoxShape>(btVector3(1, 0.5f, 1.5f)),
                       btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)), 1,
                       btVector3(0, -9.81f, 0));
      // As the layer sets up a default body: a little angular drag, swept motion.
      body.setAngularFactor(btVector3(0, 0, 0));
      body.setDamping(0, 1 - std::exp(-0.05f));
      body.setCcdMotionThreshold(0.5f);
      body.setCcdSweptSphereRadius(0.45f);
      vehicles.push_back(&body);
    }
  }

  void Turn() {
    ++steps;
    const btQuaternion facing(btVector3(0, 1, 0), static_cast<float>(steps) * SIMD_RADS_PER_DEG);
    for (btCollisionObject* soldier : soldiers_) {
      soldier->getWorldTransform().setRotation(facing);
      bare.world.updateSingleAabb(soldier);
    }
    for (int i = 0; i < kVehicles; ++i) {
      btRigidBody& body = *vehicles[static_cast<size_t>(i)];
      const fw::Vector3 v = VehicleVelocity(i, steps);
      body.setLinearVelocity(btVector3(v.x, body.getLinearVelocity().y(), v.z));
      body.activate(true);
    }
  }

  BareWorld bare;
  std::vector<btCollisionObject*> soldiers_;
  std::vector<btRigidBody*> vehicles;
  int steps = 0;
};

}  // namespace fw::bench
