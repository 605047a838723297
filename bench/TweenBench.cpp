// Costs of the tween system: a frame of many running tweens, and tweens started and completed
// every frame (the pool at work).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchOptions.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace {

constexpr float kTweenStep = 1.0f / 60.0f;

// One frame's tween phase alone, as the engine runs it.
void TweenFrame(fw::Engine& engine) {
  engine.clock().BeginFrame(kTweenStep);
  engine.tweens().Update(kTweenStep, kTweenStep);
}

// Endless back-and-forth tweens, a third each of moves, whole-turn spins and float values.
void BM_RunningTweens(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  for (int i = 0; i < state.range(0); ++i) {
    fw::Node& node = engine.scene().CreateObject("o").node();
    switch (i % 3) {
      case 0:
        fw::tween::Move(node, fw::Vector3(10, 0, 5), 0.5f).SetLoops(-1, fw::LoopType::kYoyo);
        break;
      case 1:
        fw::tween::LocalRotate(node, fw::Vector3(0, 720, 0), 0.5f, fw::RotateMode::kFastBeyond360)
            .SetLoops(-1, fw::LoopType::kYoyo);
        break;
      default: {
        float* value = &values[static_cast<size_t>(i)];
        fw::tween::Float(
            node, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.5f)
            .SetLoops(-1, fw::LoopType::kYoyo);
      }
    }
  }
  for (auto _ : state) TweenFrame(engine);
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningTweens)->Arg(100)->Arg(1000);

// Zero-length tweens started every frame complete in the next one: slots are reused.
void BM_StartAndCompleteEachFrame(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  std::vector<fw::Node*> nodes;
  for (int i = 0; i < state.range(0); ++i)
    nodes.push_back(&engine.scene().CreateObject("o").node());
  int completions = 0;
  for (auto _ : state) {
    for (fw::Node* node : nodes) {
      fw::tween::Scale(*node, 2.0f, 0.0f).OnComplete([&completions] { ++completions; });
    }
    TweenFrame(engine);
  }
  benchmark::DoNotOptimize(completions);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartAndCompleteEachFrame)->Arg(100)->Arg(1000);

// Looping sequences of three tweens and a callback each.
void BM_RunningSequences(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  int callbacks = 0;
  for (int i = 0; i < state.range(0); ++i) {
    fw::Node& node = engine.scene().CreateObject("o").node();
    fw::tween::Sequence(node)
        .Append(fw::tween::LocalMove(node, fw::Vector3(0, 1, 0), 0.2f))
        .Join(fw::tween::Scale(node, 1.5f, 0.1f).SetDelay(0.05f))
        .Append(fw::tween::LocalMove(node, fw::Vector3(0, 0, 0), 0.2f))
        .AppendCallback([&callbacks] { ++callbacks; })
        .SetLoops(-1, fw::LoopType::kRestart);
  }
  for (auto _ : state) TweenFrame(engine);
  benchmark::DoNotOptimize(callbacks);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningSequences)->Arg(100)->Arg(1000);

}  // namespace
