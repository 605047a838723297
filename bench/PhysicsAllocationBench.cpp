// Heap allocations of steady physics steps in which collisions and trigger contacts start and
// end all the time: balls land on a floor after falling through a trigger zone, and are lifted
// again in turn. Counts the engine's own allocations (operator new) and Bullet's (its aligned
// allocator), beside Bullet's alone on a bare world doing the same.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BareWorld.h"
#include "bench/BenchOptions.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace {

constexpr int kBalls = 60;  // each is lifted every 60 steps; a fall takes about 37
constexpr float kStep = 0.02f;
constexpr int kWarmUp = 5 * kBalls;

std::atomic<size_t> bulletAllocations{0};

void* CountedBulletAlloc(size_t size) {
  bulletAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}

void BulletFree(void* memory) {
  std::free(memory);
}

/// Counts Bullet's allocations while it lives.
struct BulletCounting {
  BulletCounting() { btAlignedAllocSetCustom(&CountedBulletAlloc, &BulletFree); }
  ~BulletCounting() { btAlignedAllocSetCustom(nullptr, nullptr); }
};

fw::Vector3 BallPlace(int i, float height) {
  return {static_cast<float>(i % 10) * 2.0f, height, static_cast<float>(i / 10) * 2.0f};
}

/// Counts the contact callbacks of its object.
class ContactCount final : public fw::Component {
 public:
  FW_COMPONENT(ContactCount)
  int starts = 0;

 protected:
  void OnCollisionEnter(const fw::Collision&) override { ++starts; }
  void OnTriggerEnter(fw::Collider&) override { ++starts; }
  void OnTriggerExit(fw::Collider&) override {}
};

void BM_AllocationsPerStepWithContacts(benchmark::State& state) {
  BulletCounting counting;
  fw::Engine engine(fw::bench::BenchOptions());
  fw::Scene& scene = engine.scene();
  fw::SceneObject& floor = scene.CreateObject("Floor");
  floor.node().SetPosition({9, -0.5f, 5});
  floor.AddComponent<fw::BoxCollider>().size = {30, 1, 20};
  fw::SceneObject& zone = scene.CreateObject("Zone");
  zone.node().SetPosition({9, 1.5f, 5});
  fw::BoxCollider& zoneBox = zone.AddComponent<fw::BoxCollider>();
  zoneBox.size = {30, 1, 20};
  zoneBox.isTrigger = true;
  std::vector<fw::SceneObject*> balls;
  std::vector<ContactCount*> counts;
  for (int i = 0; i < kBalls; ++i) {
    fw::SceneObject& ball = scene.CreateObject("Ball");
    ball.node().SetPosition(BallPlace(i, 0.25f + static_cast<float>(i % 3)));
    ball.AddComponent<fw::SphereCollider>().radius = 0.25f;
    ball.AddComponent<fw::PhysicsBody>();
    counts.push_back(&ball.AddComponent<ContactCount>());
    balls.push_back(&ball);
  }
  int step = 0;
  const auto starts = [&] {
    int total = 0;
    for (const ContactCount* count : counts) total += count->starts;
    return total;
  };
  const auto lift = [&] {
    const int i = step++ % kBalls;
    balls[static_cast<size_t>(i)]->node().SetPosition(BallPlace(i, 3.0f));
    engine.physics().Step(kStep);
  };
  for (int i = 0; i < kWarmUp; ++i) lift();
  bulletAllocations = 0;
  const int startsBefore = starts();
  const fw::bench::AllocationScope counted;
  for (auto _ : state) lift();
  const auto allocations = static_cast<double>(counted.count());
  const int started = starts() - startsBefore;
  const auto runs = static_cast<double>(state.iterations());
  state.counters["allocs_per_step"] = allocations / runs;
  state.counters["bullet_allocs_per_step"] = static_cast<double>(bulletAllocations) / runs;
  state.counters["starts_per_step"] = static_cast<double>(started) / runs;
  state.counters["target"] = 0;

  // The floor: the same balls and floor on a bare world, lifted alike.
  fw::bench::BareWorld bare;
  bare.AddStatic(std::make_unique<btBoxShape>(btVector3(15, 0.5f, 10)),
                 btTransform(btQuaternion::getIdentity(), btVector3(9, -0.5f, 5)), 1, -1);
  std::vector<btRigidBody*> bareBalls;
  for (int i = 0; i < kBalls; ++i) {
    const fw::Vector3 at = BallPlace(i, 0.25f + static_cast<float>(i % 3));
    bareBalls.push_back(
        &bare.AddBody(std::make_unique<btSphereShape>(0.25f),
                      btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)), 1,
                      btVector3(0, -9.81f, 0)));
  }
  int bareStep = 0;
  const auto bareLift = [&] {
    const int i = bareStep++ % kBalls;
    const fw::Vector3 at = BallPlace(i, 3.0f);
    btRigidBody& ball = *bareBalls[static_cast<size_t>(i)];
    ball.setCenterOfMassTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    ball.activate(true);
    bare.world.stepSimulation(kStep, 0);
  };
  for (int i = 0; i < kWarmUp; ++i) bareLift();
  bulletAllocations = 0;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) bareLift();
  state.counters["floor_bullet_allocs_per_step"] = static_cast<double>(bulletAllocations) / runs;
}
BENCHMARK(BM_AllocationsPerStepWithContacts)->Unit(benchmark::kMicrosecond);

}  // namespace
