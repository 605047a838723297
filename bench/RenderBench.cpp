// The renderer's cost per frame offscreen (Mesa's software rasteriser without a GPU): a squad
// of soldiers on a ground plane, drawn instanced, so the draw calls stay flat as it grows and
// the time grows with the pixels and vertices only.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "app/window/OffscreenView.h"
#include "bench/BenchOptions.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace {

void BuildSquad(fw::Scene& scene, int soldiers) {
  fw::SceneObject& camera = scene.CreateObject("Camera");
  camera.SetTag("MainCamera");
  camera.node().SetPosition({0, 14, -18});
  camera.node().SetRotation(fw::Quaternion::Euler(35, 0, 0));
  camera.AddComponent<fw::Camera>();
  fw::SceneObject& ground = scene.CreateObject("Ground");
  ground.node().SetLocalScale({10, 1, 10});
  ground.AddComponent<fw::MeshHolder>().primitive = "Plane";
  ground.AddComponent<fw::MeshRenderer>().SetColor(fw::Color(0.5f, 0.7f, 0.35f, 1));
  for (int i = 0; i < soldiers; ++i) {
    const float r = 0.6f * std::sqrt(static_cast<float>(i));
    const float a = static_cast<float>(i) * 2.4f;
    fw::SceneObject& s = scene.CreateObject("Soldier");
    s.node().SetPosition({r * std::cos(a), 0.5f, 6 + r * std::sin(a)});
    s.node().SetLocalScale({0.4f, 0.5f, 0.4f});
    s.AddComponent<fw::MeshHolder>().primitive = "Capsule";
    s.AddComponent<fw::MeshRenderer>().SetColor(fw::Color(0.85f, 0.25f, 0.2f, 1));
  }
}

void BM_RenderSquad(benchmark::State& state) {
  std::string error;
  auto view = app::OffscreenView::Open(540, 960, "", &error);
  if (!view) {
    state.SkipWithError(error.c_str());
    return;
  }
  fw::Screen::SetSize(view->width(), view->height());
  fw::Engine engine(fw::bench::BenchOptions());
  BuildSquad(engine.scene(), static_cast<int>(state.range(0)));
  engine.RunFrame(1.0 / 60.0);
  for (auto _ : state) {
    view->renderer().Render(engine);
    // Waiting for the picture makes the time the rasteriser's, not just the queueing.
    view->Read();
  }
  state.counters["draw_calls"] = static_cast<double>(view->renderer().stats().drawCalls);
}
BENCHMARK(BM_RenderSquad)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
