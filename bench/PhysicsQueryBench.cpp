// One short query that meets nothing, in a level of 300 to 20,000 colliders, against the same
// query on a bare Bullet world: a query costs what it touches, not what the world holds.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <vector>

#include "bench/BenchOptions.h"
#include "bench/FloorReport.h"
#include "bench/SoldierField.h"

namespace {

constexpr double kQueryTarget = 2.0;
// Above the ground between four soldiers of a squad.
const fw::Vector3 kEmptySpot{2, 3, 2};

// Queries take nanoseconds: ours and the floor take turns in blocks of many, each block timed
// whole.
template <class Ours, class Floor>
void RunQueries(benchmark::State& state, Ours ours, Floor floor) {
  constexpr int kBlock = 4096;
  const auto timedBlock = [](auto query) {
    return [query] {
      return fw::bench::Timed([&] {
        for (int i = 0; i < kBlock; ++i) query();
      });
    };
  };
  fw::bench::RunAgainstFloor(state, kQueryTarget, 1, timedBlock(ours), timedBlock(floor));
  state.counters["ours_us"] /= kBlock;
  state.counters["floor_us"] /= kBlock;
  state.SetItemsProcessed(state.iterations() * kBlock);
}

// A one-metre ray down through empty air; Arg = colliders (soldiers).
void BM_ShortRayMisses(benchmark::State& state) {
  const int soldiers = static_cast<int>(state.range(0));
  fw::Engine engine(fw::bench::BenchOptions());
  fw::bench::EngineField ours(engine, soldiers);
  engine.physics().Step(fw::bench::kStep);
  fw::bench::BareField bare(soldiers);
  bare.bare.world.stepSimulation(fw::bench::kStep, 0);
  fw::RaycastHit hit;
  const btVector3 from(kEmptySpot.x, kEmptySpot.y, kEmptySpot.z);
  const btVector3 to = from - btVector3(0, 1, 0);
  RunQueries(
      state,
      [&] {
        benchmark::DoNotOptimize(
            engine.physics().Raycast(kEmptySpot, fw::Vector3::Down(), &hit, 1.0f));
      },
      [&] {
        btCollisionWorld::ClosestRayResultCallback closest(from, to);
        bare.bare.world.rayTest(from, to, closest);
        benchmark::DoNotOptimize(closest.hasHit());
      });
}
BENCHMARK(BM_ShortRayMisses)->Arg(300)->Arg(1000)->Arg(5000)->Arg(20000);

// Collects what a bare contact test meets, as the layer's overlap does.
struct Touched final : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() <= 0) objects.push_back(a->getCollisionObject() == probe ? b : a);
    return 0;
  }
  const btCollisionObject* probe = nullptr;
  std::vector<const btCollisionObjectWrapper*> objects;
};

// A sphere of half a metre in empty air; Arg = colliders (soldiers).
void BM_SmallOverlapMisses(benchmark::State& state) {
  const int soldiers = static_cast<int>(state.range(0));
  fw::Engine engine(fw::bench::BenchOptions());
  fw::bench::EngineField ours(engine, soldiers);
  engine.physics().Step(fw::bench::kStep);
  fw::bench::BareField bare(soldiers);
  bare.bare.world.stepSimulation(fw::bench::kStep, 0);
  std::vector<fw::Collider*> found;
  btSphereShape ball(0.5f);
  btCollisionObject probe;
  probe.setCollisionShape(&ball);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                      btVector3(kEmptySpot.x, kEmptySpot.y, kEmptySpot.z)));
  Touched touched;
  touched.probe = &probe;
  RunQueries(
      state,
      [&] {
        engine.physics().OverlapSphere(kEmptySpot, 0.5f, found);
        benchmark::DoNotOptimize(found.data());
      },
      [&] {
        touched.objects.clear();
        bare.bare.world.contactTest(&probe, touched);
        benchmark::DoNotOptimize(touched.objects.data());
      });
}
BENCHMARK(BM_SmallOverlapMisses)->Arg(300)->Arg(1000)->Arg(5000)->Arg(20000);

}  // namespace
