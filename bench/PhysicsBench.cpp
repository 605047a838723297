// Costs of the physics layer on a level-sized world: a few hundred soldier capsules on a
// terrain mesh, tens of vehicles, and projectiles that each cast a ray every step.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchOptions.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace {

// A level: a 100 x 100 terrain of 40 x 40 quads, `soldiers` static capsules on a grid, 20
// vehicles gliding over the ground, and 30 fast projectiles.
struct Level {
  // Fills the engine's scene and keeps plain pointers into it, so the engine must outlive the
  // Level.
  explicit Level(fw::Engine& engine, int soldiers) {
    fw::Scene& scene = engine.scene();
    fw::SceneObject& ground = scene.CreateObject("ground");
    // BM_Raycast masks its ray to this layer; change both together.
    ground.SetLayer(6);
    std::vector<fw::Vector3> vertices;
    std::vector<int32_t> triangles;
    constexpr int kCells = 40;
    for (int z = 0; z <= kCells; ++z) {
      for (int x = 0; x <= kCells; ++x) {
        // 41 x 41 vertices, 2.5 apart, run from -50 to 50 on both axes.
        vertices.push_back({x * 2.5f - 50.0f, 0.0f, z * 2.5f - 50.0f});
      }
    }
    for (int z = 0; z < kCells; ++z) {
      for (int x = 0; x < kCells; ++x) {
        // Vertices lie row by row, 41 to a row. For x = 1, z = 2 the corners are a = 83, b = 84, c
        // = 124 and d = 125.
        const int a = z * (kCells + 1) + x;
        const int b = a + 1;
        const int c = a + kCells + 1;
        const int d = c + 1;
        // Two triangles share the diagonal b-c, and both are wound so that (second - first) x
        // (third - first) points up.
        triangles.insert(triangles.end(), {a, c, b, b, c, d});
      }
    }
    ground.AddComponent<fw::MeshCollider>().SetMesh(vertices, triangles);

    for (int i = 0; i < soldiers; ++i) {
      fw::SceneObject& soldier = scene.CreateObject("soldier");
      soldier.SetTag("Enemy");
      // Rows of 20, 4 apart: soldier 25 is column 5 of row 1, at (-20, 1, -26). They get a
      // collider but no PhysicsBody, which keeps them static.
      soldier.node().SetPosition({(i % 20) * 4.0f - 40.0f, 1.0f, (i / 20) * 4.0f - 30.0f});
      soldier.AddComponent<fw::CapsuleCollider>().radius = 0.4f;
      // `this->` is needed because the constructor's parameter hides the member of the same name.
      this->soldiers.push_back(&soldier);
    }
    for (int i = 0; i < 20; ++i) {
      fw::SceneObject& vehicle = scene.CreateObject("vehicle");
      // Same x columns as the soldiers, beyond their last row, moving toward them along -z.
      vehicle.node().SetPosition({i * 4.0f - 40.0f, 1.0f, 35.0f});
      vehicle.AddComponent<fw::BoxCollider>().size = {2, 1, 3};
      fw::PhysicsBody& body = vehicle.AddComponent<fw::PhysicsBody>();
      body.useGravity = false;
      body.constraints = fw::Constraints::FreezeRotation;
      body.SetVelocity({0, 0, -3});
    }
    for (int i = 0; i < 30; ++i) {
      fw::SceneObject& shot = scene.CreateObject("shot");
      shot.node().SetPosition({i * 2.5f - 37.0f, 1.5f, -45.0f});
      shot.AddComponent<fw::SphereCollider>().radius = 0.05f;
      fw::PhysicsBody& body = shot.AddComponent<fw::PhysicsBody>();
      body.useGravity = false;
      body.mass = 0.1f;
      // 40 per second is 0.8 per 0.02 s step, the length SweepShots casts. A change to the speed
      // or the step must be carried over there.
      body.SetVelocity({0, 0, 40});
      shots.push_back(&body);
    }
  }

  // What the projectiles do each step: sweep the path covered since the last one.
  void SweepShots() {
    fw::RaycastHit hit;
    for (fw::PhysicsBody* shot : shots) {
      const fw::Vector3 now = shot->position();
      // The ray starts 0.8 behind the shot and ends at its present position, which holds only
      // while shots fly straight along +z.
      benchmark::DoNotOptimize(
          fw::Physics::Raycast(now - fw::Vector3(0, 0, 0.8f), fw::Vector3::Forward(), &hit, 0.8f));
    }
  }

  std::vector<fw::SceneObject*> soldiers;
  std::vector<fw::PhysicsBody*> shots;
};

void BM_PhysicsStep(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  Level level(engine, static_cast<int>(state.range(0)));
  // An untimed first step brings the new colliders and bodies into the world, so the loop doesn't
  // pay for the setup.
  engine.physics().Step(0.02f);
  for (auto _ : state) {
    level.SweepShots();
    engine.physics().Step(0.02f);
  }
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// Soldiers turning toward the player move their static colliders every step.
void BM_PhysicsStepWithTurningSoldiers(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  Level level(engine, 300);
  engine.physics().Step(0.02f);
  float angle = 0;
  for (auto _ : state) {
    angle += 1.0f;
    // Every tenth soldier turns, 30 of the 300 per step. The growing angle gives them a new
    // rotation each time, so their colliders really have to be updated.
    for (size_t i = 0; i < level.soldiers.size(); i += 10) {
      level.soldiers[i]->node().SetRotation(fw::Quaternion::Euler(0, angle, 0));
    }
    engine.physics().Step(0.02f);
  }
}
BENCHMARK(BM_PhysicsStepWithTurningSoldiers)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  Level level(engine, 300);
  engine.physics().Step(0.02f);
  fw::RaycastHit hit;
  for (auto _ : state) {
    // From 20 above the flat ground at y = 0, with the mask leaving out whatever is not on the
    // ground's layer. The world isn't stepped in the loop, so each ray meets the same scene.
    benchmark::DoNotOptimize(fw::Physics::Raycast({3, 20, 3}, fw::Vector3::Down(), &hit,
                                                  fw::mathf::kInfinity, fw::LayerMask::Of(6)));
  }
}
BENCHMARK(BM_Raycast);

void BM_OverlapSphere(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  Level level(engine, 300);
  engine.physics().Step(0.02f);
  std::vector<fw::Collider*> found;
  for (auto _ : state) {
    // The argument is the radius. Around this centre 2 soldier positions lie within 2 and 22
    // within 10, so the two cases compare a small result with a larger one. `found` lives outside
    // the loop and is handed in again each time.
    engine.physics().OverlapSphere({-20, 1, -20}, static_cast<float>(state.range(0)), found);
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_OverlapSphere)->Arg(2)->Arg(10);

}  // namespace
