// Whole frames of a level-sized scene: every soldier turning toward a moving target (each with
// its collider, drawn child and fire routine), then the same with ten shots cloned a frame.
// Each prints the frame beside a plain loop doing the same turning math on plain arrays, and
// the same scene without colliders and bodies, so the share of physics reads as the difference;
// and the heap allocations per frame (with shots: those of the clones' own objects).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchOptions.h"
#include "bench/SoldierScene.h"
#include "platform/math.h"
#include "platform/render.h"

namespace fw::bench {
namespace {

// Long enough for every soldier to have turned to face the target: from then on they track it.
constexpr int kWarmUpFrames = 300;

// The turning of `count` soldiers with nothing around it: positions and rotations in arrays,
// each turned toward the target and its world matrix rebuilt. In milliseconds per frame.
double PlainTurningFloor(int count) {
  struct Soldier {
    Vector3 position;
    Quaternion rotation;
    Matrix4x4 world;
  };
  std::vector<Soldier> soldiers(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    soldiers[static_cast<size_t>(i)].position = {(i % 70) * 3.0f, 0.0f, (i / 70) * 3.0f};
    soldiers[static_cast<size_t>(i)].rotation = Quaternion::Euler(0, 180, 0);
  }
  constexpr int kFrames = 50;
  const double begin = ThreadSeconds();
  for (int frame = 0; frame < kFrames; ++frame) {
    const Vector3 target(30.0f * std::cos(frame * 0.013f), 1.0f, 30.0f * std::sin(frame * 0.013f));
    for (Soldier& s : soldiers) {
      const Vector3 to = target - s.position;
      const Quaternion wanted = Quaternion::LookRotation({to.x, 0.0f, to.z});
      s.rotation = Quaternion::RotateTowards(s.rotation, wanted, 2.0f);
      s.world = Matrix4x4::TRS(s.position, s.rotation, Vector3::One());
    }
    benchmark::DoNotOptimize(soldiers.data());
    benchmark::ClobberMemory();
  }
  return (ThreadSeconds() - begin) * 1000.0 / kFrames;
}

void Report(benchmark::State& state, double floorMs, double targetMs) {
  state.counters["floor_ms"] = floorMs;
  if (targetMs > 0) {
    state.counters["target_ms"] = targetMs;
    state.SetLabel("target " + std::to_string(static_cast<int>(targetMs)) + " ms");
  }
}

void SoldierFrames(benchmark::State& state, bool physics, bool shots) {
  const int count = static_cast<int>(state.range(0));
  Engine engine(BenchOptions());
  const SoldierTemplates templates(physics);
  AddSoldiers(engine.scene(), templates, count);
  if (shots)
    engine.scene().CreateObject("Gun").AddComponent<ShotSpawner>().shot = &templates.shot();
  RunFrames(engine, kWarmUpFrames);
  const AllocationScope counted;
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.counters["allocations_per_frame"] =
      static_cast<double>(counted.count()) / static_cast<double>(state.iterations());
  const double target = !physics || count != 5000 ? 0.0 : shots ? 6.0 : 4.0;
  Report(state, PlainTurningFloor(count), target);
}

void BM_FrameSoldiersTurning(benchmark::State& state) {
  SoldierFrames(state, true, false);
}
BENCHMARK(BM_FrameSoldiersTurning)->Arg(300)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FrameSoldiersTurningWithoutPhysics(benchmark::State& state) {
  SoldierFrames(state, false, false);
}
BENCHMARK(BM_FrameSoldiersTurningWithoutPhysics)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

void BM_FrameSoldiersAndTenShots(benchmark::State& state) {
  SoldierFrames(state, true, true);
}
BENCHMARK(BM_FrameSoldiersAndTenShots)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FrameSoldiersAndTenShotsWithoutPhysics(benchmark::State& state) {
  SoldierFrames(state, false, true);
}
BENCHMARK(BM_FrameSoldiersAndTenShotsWithoutPhysics)->Arg(5000)->Unit(benchmark::kMillisecond);

// Objects whose components have no per-frame hook: a frame should not notice them.
void BM_FrameIdleObjects(benchmark::State& state) {
  Engine engine(BenchOptions());
  for (int i = 0; i < state.range(0); ++i) {
    engine.scene().CreateObject("Prop").AddComponent<MeshHolder>().primitive = "Box";
  }
  RunFrames(engine, kWarmUpFrames);
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.counters["floor_ms"] = 0.0;
}
BENCHMARK(BM_FrameIdleObjects)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw::bench
