// A frame of the level at work: the hovercraft drives down a lane between infantry squads
// (100, 1,000 and 5,000 soldiers in all), its gun scanning every frame and firing at the
// soldiers in range, the soldiers in its zone turning toward it. Measured as whole frames, as
// frames split into the engine's phases (physics with its contact callbacks, the components'
// callbacks, routines, tweens), and as the heap allocations of a steady frame, counted by the
// bench program's counting operator new.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "bench/AllocationCounter.h"
#include "bench/BenchOptions.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/SquadFormation.h"
#include "game/hovercraft/ExplodingProjectile.h"
#include "game/hovercraft/HovercraftControl.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

using game::Enemy;
using game::ExplodingProjectile;
using game::HovercraftControl;
using game::SquadFormation;
using game::Wave;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kGroundLayer = 6;
constexpr int kPlayerLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr int kProjectileLayer = 10;
constexpr int kSoldiersPerSquad = 50;
constexpr float kSquadSpacing = 8;
constexpr float kLaneStart = -10;

/// Removes its object a while after it appears, as effect templates do.
class SelfRemoving : public fw::Component {
 public:
  FW_COMPONENT(SelfRemoving)
  float after = 0.1f;
  void Fields(fw::FieldVisitor& v) override { v("after", after); }

 protected:
  void Start() override { fw::Destroy(object(), after); }
};

/// Sets designer-set fields by name: floats and one reference.
class FieldSetter final : public fw::FieldVisitor {
 public:
  FieldSetter(std::string name, float value) : name_(std::move(name)), value_(value) {}
  FieldSetter(std::string name, fw::Referenceable& target)
      : name_(std::move(name)), target_(&target) {}
  void Value(std::string_view name, fw::ValueRef value) override {
    if (name != name_) return;
    if (auto* f = std::get_if<float*>(&value)) **f = value_;
  }
  void Reference(std::string_view name, fw::ReferenceRef reference) override {
    if (name == name_ && target_) *reference.id = target_->handleId();
  }
  void Array(std::string_view, fw::ArrayRef&) override {}
  void Record(std::string_view, fw::RecordRef) override {}
  void Asset(std::string_view, fw::AssetSlot) override {}

 private:
  std::string name_;
  float value_ = 0;
  fw::Referenceable* target_ = nullptr;
};

// The level's rules for these layers: soldiers meet neither each other nor the ground; shots
// meet no other shot, the player or an enemy (their sweep finds those).
fw::EngineOptions LevelOptions() {
  fw::EngineOptions options = fw::bench::BenchOptions();
  fw::ProjectSettings& s = options.settings;
  s.SetLayersCollide(kEnemyLayer, kEnemyLayer, false);
  s.SetLayersCollide(kEnemyLayer, kGroundLayer, false);
  s.SetLayersCollide(kProjectileLayer, kProjectileLayer, false);
  s.SetLayersCollide(kProjectileLayer, kPlayerLayer, false);
  s.SetLayersCollide(kProjectileLayer, kEnemyLayer, false);
  return options;
}

fw::SceneObject& Child(fw::SceneObject& parent, const char* name, const fw::Vector3& at = {}) {
  fw::SceneObject& child = parent.scene().CreateObject(name, &parent.node());
  child.node().SetLocalPosition(at);
  return child;
}

// The level: a lane along +Z with squads on both sides, and the hovercraft at its start.
struct Level {
  Level(int soldiers, float fireRate) : engine(LevelOptions()) {
    fw::Scene& scene = engine.scene();
    squads = (soldiers + kSoldiersPerSquad - 1) / kSoldiersPerSquad;
    laneEnd = kLaneStart + kSquadSpacing * static_cast<float>(squads) + 10;

    fw::SceneObject& ground = scene.CreateObject("ground");
    ground.SetTag("Ground");
    ground.SetLayer(kGroundLayer);
    const float length = laneEnd - kLaneStart + 40;
    ground.node().SetPosition({0, -0.5f, (kLaneStart + laneEnd) / 2});
    ground.AddComponent<fw::BoxCollider>().size = {60, 1, length};
    fw::SceneObject& camera = scene.CreateObject("camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<fw::Camera>();
    fw::SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<fw::Canvas>();
    fw::SceneObject& bar = Child(canvas, "health");
    bar.AddComponent<fw::RectNode>();

    BuildTemplates();
    BuildSoldiers(scene, soldiers);
    BuildHovercraft(scene, bar.AddComponent<fw::Slider>(), fireRate);
    camera.node().SetParent(&hovercraft->node(), false);
    camera.node().SetLocalPosition({0, 15, -15});
    camera.node().SetLocalEulerAngles({45, 0, 0});
  }

  void BuildTemplates() {
    shot = &templates.CreateObject("shot");
    shot->SetLayer(kProjectileLayer);
    shot->AddComponent<fw::SphereCollider>().radius = 0.1f;
    fw::PhysicsBody& body = shot->AddComponent<fw::PhysicsBody>();
    body.useGravity = false;
    body.continuousCollision = false;
    fw::SceneObject& impact = templates.CreateObject("impact");
    impact.AddComponent<SelfRemoving>();
    ExplodingProjectile& p = shot->AddComponent<ExplodingProjectile>();
    p.impactTemplate = &impact;
    p.explodeOnTimer = true;
    p.explosionTimer = 1.5f;
    fw::SceneObject& flash = templates.CreateObject("flash");
    flash.AddComponent<SelfRemoving>();

    preset = fw::AssetRef<fw::ProjectilePreset>::Make();
    preset->bodyTemplate = shot;
    preset->muzzleFlare = &flash;
    preset->minImpulse = 25;
    preset->maxImpulse = 30;

    soldier = &templates.CreateObject("soldier");
    soldier->SetTag("Enemy");
    soldier->SetLayer(kEnemyLayer);
    fw::BoxCollider& box = soldier->AddComponent<fw::BoxCollider>();
    box.size = {1, 2, 1};
    box.center = {0, 1, 0};
    soldier->AddComponent<Enemy>();
    Child(*soldier, "body");
  }

  void BuildSoldiers(fw::Scene& scene, int soldiers) {
    for (int i = 0; i < squads; ++i) {
      const float side = i % 2 == 0 ? -6.0f : 6.0f;
      fw::SceneObject& locator = scene.CreateObject("squad");
      locator.SetTag("EnemyTerrain");
      locator.node().SetPosition(
          {side, 1, kLaneStart + 10 + kSquadSpacing * static_cast<float>(i)});
      fw::BoxCollider& zone = locator.AddComponent<fw::BoxCollider>();
      zone.isTrigger = true;
      zone.size = {20, 4, kSquadSpacing};
      SquadFormation& squad = locator.AddComponent<SquadFormation>();
      FieldSetter radius("radiusFactor", 0.5f);
      squad.Fields(radius);
      FieldSetter angle("angleFactor", 1);
      squad.Fields(angle);
      FieldSetter from("enemyTemplate", *soldier);
      squad.Fields(from);
      Wave wave;
      wave.capacity = std::min(kSoldiersPerSquad, soldiers - i * kSoldiersPerSquad);
      wave.waveLocator = &locator.node();
      wave.minFireRate = 1;
      wave.maxFireRate = 2;
      wave.health = 1e9f;  // shot at for ever, never killed: the scene stays the same size
      wave.enemySize = 1;
      squad.AddEnemies(wave, {});
    }
  }

  void BuildHovercraft(fw::Scene& scene, fw::Slider& bar, float fireRate) {
    hovercraft = &scene.CreateObject("hovercraft");
    hovercraft->SetActive(false);
    hovercraft->SetTag("Player");
    hovercraft->SetLayer(kPlayerLayer);
    hovercraft->node().SetPosition({0, 1, kLaneStart});
    fw::BoxCollider& hull = hovercraft->AddComponent<fw::BoxCollider>();
    hull.size = {1, 1, 2};
    hull.center = {0, -0.5f, 0};
    fw::PhysicsBody& body = hovercraft->AddComponent<fw::PhysicsBody>();
    body.useGravity = false;
    body.constraints = fw::Constraints::FreezeRotation;
    control = &hovercraft->AddComponent<HovercraftControl>();
    control->SetEnabled(false);
    fw::SceneObject& gun = Child(*hovercraft, "gun", {0, 0.2f, 0});
    control->gun = &gun.node();
    control->barrels = {{&Child(gun, "barrel0", {-0.2f, 0, 0.6f}).node(), 0},
                        {&Child(gun, "barrel1", {0.2f, 0, 0.6f}).node(), 0}};
    control->bombList = {preset};
    control->speed = 500;
    control->enemyLayer = fw::LayerMask::Of(kEnemyLayer);
    control->groundLayer = fw::LayerMask::Of(kGroundLayer);
    control->healthBar = &bar;
    hovercraft->SetActive(true);
    control->Init({fireRate, 0.2f, 0, true, 0, 1}, {1, 0, true, 0});
    control->SetEnabled(true);
  }

  /// Back to the lane's start once the hovercraft has passed the last squad.
  void KeepOnTheLane() {
    fw::Node& node = hovercraft->node();
    if (node.position().z > laneEnd) node.SetPosition({0, 1, kLaneStart});
  }

  fw::LogCapture quiet;  // the set-up's log lines
  fw::Engine engine;
  fw::Scene templates{"templates"};
  fw::SceneObject* shot = nullptr;
  fw::SceneObject* soldier = nullptr;
  fw::AssetRef<fw::ProjectilePreset> preset;
  fw::SceneObject* hovercraft = nullptr;
  HovercraftControl* control = nullptr;
  int squads = 0;
  float laneEnd = 0;
};

// Seconds spent in each phase of a frame, summed over the measured frames.
struct PhaseTimes {
  double physics = 0;
  double callbacks = 0;
  double routines = 0;
  double tweens = 0;
};

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point& mark) {
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - mark).count();
  mark = now;
  return seconds;
}

// The engine's frame in its order, with a stopwatch on each phase. Input, the UI's event pass
// and deferred destruction count to none of them.
void PhasedFrame(fw::Engine& engine, PhaseTimes& t) {
  fw::Clock& clock = engine.clock();
  fw::Scene& scene = engine.scene();
  clock.BeginFrame(kFrame);
  engine.input().BeginFrame();
  engine.ui().ProcessInput(engine.input(), scene);
  Clock::time_point mark = Clock::now();
  while (clock.BeginFixedStep()) {
    Since(mark);
    scene.RunFixedUpdate();
    t.callbacks += Since(mark);
    engine.physics().Step(clock.fixedDeltaTime());
    t.physics += Since(mark);
    clock.EndFixedStep();
    engine.routines().ResumeAfterPhysicsStep();
    t.routines += Since(mark);
  }
  Since(mark);
  scene.RunStart();
  scene.RunUpdate();
  t.callbacks += Since(mark);
  engine.routines().ResumeFrame();
  t.routines += Since(mark);
  engine.tweens().Update(clock.deltaTime(), clock.unscaledDeltaTime());
  t.tweens += Since(mark);
  scene.RunLateUpdate();
  t.callbacks += Since(mark);
  engine.routines().ResumeEndOfFrame();
  t.routines += Since(mark);
  scene.RunDestroyQueue(clock.timeAsDouble());
}

void Warm(Level& level) {
  for (int i = 0; i < 240; ++i) {
    level.engine.RunFrame(kFrame);
    level.KeepOnTheLane();
  }
}

// Whole frames of a level of `state.range(0)` soldiers whose gun fires every `interval`
// seconds, with the heap allocations per frame.
void RunCountedFrames(benchmark::State& state, float interval) {
  Level level(static_cast<int>(state.range(0)), interval);
  Warm(level);
  const fw::bench::AllocationScope counted;
  for (auto _ : state) {
    level.engine.RunFrame(kFrame);
    level.KeepOnTheLane();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(counted.count()), benchmark::Counter::kAvgIterations);
}

// Whole frames with the gun firing twice a second per barrel.
void BM_HovercraftFrame(benchmark::State& state) {
  RunCountedFrames(state, 0.5f);
}
BENCHMARK(BM_HovercraftFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same frames split into phases, in microseconds per frame.
void BM_HovercraftFramePhases(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)), 0.5f);
  Warm(level);
  PhaseTimes t;
  for (auto _ : state) {
    PhasedFrame(level.engine, t);
    level.KeepOnTheLane();
  }
  const auto perFrame = [](double seconds) {
    return benchmark::Counter(seconds * 1e6, benchmark::Counter::kAvgIterations);
  };
  state.counters["physics_us"] = perFrame(t.physics);
  state.counters["callbacks_us"] = perFrame(t.callbacks);
  state.counters["routines_us"] = perFrame(t.routines);
  state.counters["tweens_us"] = perFrame(t.tweens);
}
BENCHMARK(BM_HovercraftFramePhases)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Steady frames without shots: soldiers in range and scanned every frame, but an interval so
// long that no barrel fires. The target is no allocation at all.
void BM_HovercraftSteadyFrameWithoutShots(benchmark::State& state) {
  RunCountedFrames(state, 1e9f);
}
BENCHMARK(BM_HovercraftSteadyFrameWithoutShots)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
