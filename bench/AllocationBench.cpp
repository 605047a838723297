// Heap allocations of a steady frame: soldiers turning while their routines wait, and the
// game's level scene running on its own. A steady frame should allocate nothing; a cloned shot
// only what its objects need.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchOptions.h"
#include "bench/SoldierScene.h"
#include "game/GameTypes.h"
#include "game/flow/GameManager.h"
#include "platform/assets.h"
#include "platform/input.h"

namespace fw::bench {
namespace {

void CountFrames(benchmark::State& state, Engine& engine) {
  RunFrames(engine, 120);
  const AllocationScope counted;
  int64_t frames = 0;
  for (auto _ : state) {
    engine.RunFrame(1.0 / 60.0);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(counted.count()) / static_cast<double>(frames);
  state.counters["target"] = 0;
  state.SetLabel("target 0 allocations");
}

void BM_AllocationsSoldiersTurning(benchmark::State& state) {
  Engine engine(BenchOptions());
  const SoldierTemplates templates;
  AddSoldiers(engine.scene(), templates, static_cast<int>(state.range(0)));
  CountFrames(state, engine);
}
BENCHMARK(BM_AllocationsSoldiersTurning)->Arg(1000)->Unit(benchmark::kMillisecond);

// The game's level, on its menu (0) or playing after a tap on the menu (1).
void BM_AllocationsLevelScene(benchmark::State& state) {
  Screen::SetSize(1080, 1920);
  std::string error;
  auto settings = ProjectSettings::Load(FERROWISP_ASSETS_DIR, &error);
  if (!settings) {
    state.SkipWithError(error.c_str());
    return;
  }
  EngineOptions options = BenchOptions();
  options.settings = std::move(*settings);
  options.assetsFolder = FERROWISP_ASSETS_DIR;
  Engine engine(std::move(options));
  game::RegisterGameTypes(engine.types());
  ScriptedInput input;
  engine.input().SetSource(&input);
  if (!engine.LoadSceneNow("PhxControl", &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (state.range(0) == 1) {
    RunFrames(engine, 1);
    input.ClickPointer({540, 960});
  }
  CountFrames(state, engine);
  state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
  state.counters["started"] = static_cast<double>(game::GameManager::status());
  engine.input().SetSource(nullptr);
}
BENCHMARK(BM_AllocationsLevelScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One shot cloned and destroyed: what the clone costs beyond its objects' own memory.
void BM_AllocationsPerShotClone(benchmark::State& state) {
  Engine engine(BenchOptions());
  const SoldierTemplates templates;
  RunFrames(engine, 2);
  uint64_t allocations = 0;
  int64_t clones = 0;
  for (auto _ : state) {
    const AllocationScope counted;
    SceneObject& shot =
        engine.scene().Instantiate(templates.shot(), Vector3(0, 1, 0), Quaternion::Identity());
    engine.scene().DestroyImmediate(shot);
    allocations += counted.count();
    // The physics world lets go of what left it at its next step.
    if (++clones % 64 == 0) {
      state.PauseTiming();
      engine.RunFrame(1.0 / 60.0);
      state.ResumeTiming();
    }
  }
  state.counters["allocations_per_clone"] =
      static_cast<double>(allocations) / static_cast<double>(clones);
}
BENCHMARK(BM_AllocationsPerShotClone)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw::bench
