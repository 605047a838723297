// Costs of the scene core: a frame over many objects, cloning a template, handle lookups.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchOptions.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/storage.h"

namespace {

// Gives an object a small cost per frame and a handle field, so frames have updates to run and
// templates have references to clone.
class Spinner : public fw::Component {
 public:
  FW_COMPONENT(Spinner)
  fw::Handle<fw::Node> target;
  float speed = 90;
  void Fields(fw::FieldVisitor& v) override {
    v("target", target);
    v("speed", speed);
  }

 protected:
  // The step is a fixed 0.016 s, not the engine's clock: at a speed of 90 each update turns the
  // node by 1.44 degrees.
  void Update() override { node().Rotate(fw::Vector3(0, speed * 0.016f, 0)); }
};

void BM_FrameOverObjects(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  for (int i = 0; i < state.range(0); ++i) {
    fw::SceneObject& o = engine.scene().CreateObject("o");
    o.AddComponent<Spinner>();
    // The child carries no component, so an argument of 100 makes 200 objects but 100 spinners,
    // and the items counted below are pairs.
    engine.scene().CreateObject("child", &o.node());
  }
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOverObjects)->Arg(100)->Arg(1000);

void BM_InstantiateTemplate(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  fw::Scene templates("templates");
  fw::SceneObject& root = templates.CreateObject("Soldier");
  for (int i = 0; i < 6; ++i) {
    fw::SceneObject& part = templates.CreateObject("part", &root.node());
    // Each part points back at the root, so the template is a tree of seven objects with six
    // handles into itself.
    part.AddComponent<Spinner>().target = &root.node();
  }
  for (auto _ : state) {
    fw::SceneObject& clone = engine.scene().Instantiate(root);
    // Destroying the clone within the iteration keeps the scene from growing, so the time covers
    // both making and removing it.
    engine.scene().DestroyImmediate(clone);
  }
}
BENCHMARK(BM_InstantiateTemplate);

void BM_HandleResolve(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  fw::Handle<fw::SceneObject> handle = &engine.scene().CreateObject("o");
  for (auto _ : state) benchmark::DoNotOptimize(handle.Get());
}
BENCHMARK(BM_HandleResolve);

}  // namespace
