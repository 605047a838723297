// Costs of the particle simulation and of collecting it for drawing: many effects of a few
// hundred live particles each, stepped frame by frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchOptions.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace {

/// `systems` looping effects that each keep about `particles` particles alive, warmed up to
/// their steady state.
std::vector<fw::ParticleSystem*> MakeEffects(fw::Engine& engine, int systems, int particles) {
  std::vector<fw::ParticleSystem*> effects;
  for (int i = 0; i < systems; ++i) {
    fw::SceneObject& object = engine.scene().CreateObject("Smoke");
    object.node().SetPosition({static_cast<float>(i), 0, 0});
    auto& ps = object.AddComponent<fw::ParticleSystem>();
    ps.startLifetime = fw::MinMaxFloat(1.5f, 2.5f);
    // Mean lifetime is 2 s, so emitting half of `particles` per second settles at about
    // `particles` alive: for 200, 100 per second times 2 s.
    ps.rateOverTime = static_cast<float>(particles) / 2.0f;
    // Twice the expected count, so the cap doesn't cut into the steady state.
    ps.maxParticles = particles * 2;
    ps.gravityModifier = 0.3f;
    ps.startColor = fw::MinMaxColor(fw::Color::White(), fw::Color::Gray());
    ps.simulationSpace = fw::ParticleSimulationSpace::kWorld;
    // 180 steps of 1/60 s make 3 s, longer than the longest lifetime of 2.5 s, so the first
    // particles have died and births balance deaths before timing starts.
    for (int step = 0; step < 180; ++step) ps.Simulate(1.0f / 60.0f);
    effects.push_back(&ps);
  }
  return effects;
}

void BM_ParticleSimulate(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  const auto effects =
      MakeEffects(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  size_t live = 0;
  for (auto _ : state) {
    for (fw::ParticleSystem* ps : effects) ps->Simulate(1.0f / 60.0f);
  }
  // Summed once after the timed loop, over all effects, so counting costs the measurement nothing.
  for (const fw::ParticleSystem* ps : effects) live += ps->particleCount();
  state.counters["particles"] = static_cast<double>(live);
}
// Both cases hold about 10,000 particles, so their difference shows the cost per effect rather
// than per particle.
BENCHMARK(BM_ParticleSimulate)->Args({50, 200})->Args({10, 1000});

void BM_ParticleFrame(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  // The returned pointers aren't needed: the effects stay in the engine's scene, which RunFrame
  // drives.
  MakeEffects(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_ParticleFrame)->Args({50, 200});

void BM_RenderModelCollect(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  MakeEffects(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  fw::RenderFrame frame;
  // Nothing is simulated between passes, so every pass collects the same warmed-up particles.
  for (auto _ : state) {
    fw::RenderModel::Collect(engine.scene(), frame);
    benchmark::DoNotOptimize(frame.particles.data());
  }
}
BENCHMARK(BM_RenderModelCollect)->Args({50, 200});

}  // namespace
