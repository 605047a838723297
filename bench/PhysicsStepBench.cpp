// The physics step of our layer against the same step on a bare Bullet world: a level's
// infantry turning every step, and bodies made by the thousand.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <memory>
#include <vector>

#include "bench/BareWorld.h"
#include "bench/BenchOptions.h"
#include "bench/FloorReport.h"
#include "bench/SoldierField.h"

namespace {

constexpr double kStepTarget = 1.5;

// Every soldier turns a degree and every vehicle steers, then one step; Arg = soldiers. Ours
// is the step, which brings Bullet up to date with the turned nodes; the floor is handing the
// turns to Bullet (placement and bounds of each soldier) and its step. Turning the nodes is the
// scene's work and stays out of both.
void BM_StepSoldiersTurning(benchmark::State& state) {
  const int soldiers = static_cast<int>(state.range(0));
  fw::Engine engine(fw::bench::BenchOptions());
  fw::bench::EngineField ours(engine, soldiers);
  fw::bench::BareField bare(soldiers);
  const auto oursStep = [&] {
    ours.Turn();
    return fw::bench::Timed([&] { engine.physics().Step(fw::bench::kStep); });
  };
  const auto bareStep = [&] {
    return fw::bench::Timed([&] {
      bare.Turn();
      bare.bare.world.stepSimulation(fw::bench::kStep, 0);
    });
  };
  // Past the first steps, where everything enters the broadphase and settles.
  for (int i = 0; i < 50; ++i) oursStep(), bareStep();
  fw::bench::RunAgainstFloor(state, kStepTarget, 16, oursStep, bareStep);
}
BENCHMARK(BM_StepSoldiersTurning)->Arg(300)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same level with nothing turning: what thousands of resting colliders cost a step.
void BM_StepSoldiersIdle(benchmark::State& state) {
  const int soldiers = static_cast<int>(state.range(0));
  fw::Engine engine(fw::bench::BenchOptions());
  fw::bench::EngineField ours(engine, soldiers);
  fw::bench::BareField bare(soldiers);
  const auto oursStep = [&] {
    return fw::bench::Timed([&] { engine.physics().Step(fw::bench::kStep); });
  };
  const auto bareStep = [&] {
    return fw::bench::Timed([&] { bare.bare.world.stepSimulation(fw::bench::kStep, 0); });
  };
  for (int i = 0; i < 50; ++i) oursStep(), bareStep();
  fw::bench::RunAgainstFloor(state, kStepTarget, 16, oursStep, bareStep);
}
BENCHMARK(BM_StepSoldiersIdle)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

constexpr int kBodies = 5000;

fw::Vector3 CratePlace(int i) {
  return {static_cast<float>(i % 50) * 2.0f, 1.0f + static_cast<float>(i / 2500) * 2.0f,
          static_cast<float>((i / 50) % 50) * 2.0f};
}

// A collider and a body added to each of 5,000 objects of an empty scene and brought into the
// world (a ray cast catches the world up with them, as the next step would); the floor adds as
// many boxes to an empty bare world. Making the objects is the scene's work and stays out of
// ours; `x_floor_with_objects` counts it in.
void BM_Add5000Bodies(benchmark::State& state) {
  double oursSeconds = 0;
  double objectSeconds = 0;
  std::vector<fw::SceneObject*> crates;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<fw::Engine>(fw::bench::BenchOptions());
    fw::Scene& scene = engine->scene();
    crates.clear();
    objectSeconds += fw::bench::Timed([&] {
      for (int i = 0; i < kBodies; ++i) {
        fw::SceneObject& crate = scene.CreateObject("Crate");
        crate.node().SetPosition(CratePlace(i));
        crates.push_back(&crate);
      }
    });
    state.ResumeTiming();
    oursSeconds += fw::bench::Timed([&] {
      for (fw::SceneObject* crate : crates) {
        crate->AddComponent<fw::BoxCollider>();
        crate->AddComponent<fw::PhysicsBody>();
      }
      benchmark::DoNotOptimize(
          engine->physics().Raycast({-50, 50, -50}, fw::Vector3::Up(), nullptr, 1.0f));
    });
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  double floorSeconds = 0;
  for (benchmark::IterationCount run = 0; run < state.iterations(); ++run) {
    fw::bench::BareWorld bare;
    floorSeconds += fw::bench::Timed([&] {
      for (int i = 0; i < kBodies; ++i) {
        const fw::Vector3 at = CratePlace(i);
        bare.AddBody(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)),
                     btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)), 1,
                     btVector3(0, -9.81f, 0));
      }
    });
  }
  fw::bench::ReportAgainstFloor(state, oursSeconds, floorSeconds, kStepTarget);
  state.counters["x_floor_with_objects"] = (oursSeconds + objectSeconds) / floorSeconds;
}
BENCHMARK(BM_Add5000Bodies)->Unit(benchmark::kMillisecond);

}  // namespace
