// Destruction in a level-sized scene: one soldier (with its collider, drawn child and running
// routine) destroyed among many, and the unloading of a whole scene of soldiers. Both time only
// the destruction (in CPU time): the scene is rebuilt outside the measured stretch.

#include <benchmark/benchmark.h>

#include <deque>

#include "bench/BenchOptions.h"
#include "bench/SoldierScene.h"

namespace fw::bench {
namespace {

void BM_DestroyOneSoldier(benchmark::State& state) {
  Engine engine(BenchOptions());
  const SoldierTemplates templates;
  AddSoldiers(engine.scene(), templates, static_cast<int>(state.range(0)));
  RunFrames(engine, 10);
  std::deque<Handle<SceneObject>> soldiers;
  for (SceneObject* o : engine.scene().roots()) {
    if (o->name() == "Soldier") soldiers.emplace_back(o);
  }
  Node& target = engine.scene().Find("Target")->node();
  for (auto _ : state) {
    SceneObject& victim = *soldiers.front();
    soldiers.pop_front();
    const double begin = ThreadSeconds();
    engine.scene().DestroyImmediate(victim);
    state.SetIterationTime(ThreadSeconds() - begin);
    // A fresh soldier keeps the count steady.
    SceneObject& fresh = engine.scene().Instantiate(templates.soldier());
    fresh.GetComponent<Turner>()->target = &target;
    soldiers.emplace_back(&fresh);
  }
  state.counters["target_us"] = state.range(0) == 10000 ? 20.0 : 0.0;
  if (state.range(0) == 10000) state.SetLabel("target 20 us");
}
BENCHMARK(BM_DestroyOneSoldier)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_UnloadScene(benchmark::State& state) {
  Engine engine(BenchOptions());
  const SoldierTemplates templates;
  for (auto _ : state) {
    std::unique_ptr<Scene> level = engine.NewScene("Level");
    AddSoldiers(*level, templates, static_cast<int>(state.range(0)));
    engine.ReplaceScene(std::move(level));
    RunFrames(engine, 3);
    const double begin = ThreadSeconds();
    engine.ReplaceScene(engine.NewScene("Empty"));
    state.SetIterationTime(ThreadSeconds() - begin);
  }
  state.counters["target_ms"] = state.range(0) == 5000 ? 20.0 : 0.0;
  if (state.range(0) == 5000) state.SetLabel("target 20 ms");
}
BENCHMARK(BM_UnloadScene)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw::bench
