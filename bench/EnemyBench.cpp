// Frames of a level's infantry: squads of 100, 1,000 and 5,000 soldiers in all, idle (no
// target) and engaged (turning toward the hovercraft), on a ground collider on layer 6.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchOptions.h"
#include "game/GameTypes.h"
#include "game/enemies/DestroyedEvent.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/SquadFormation.h"
#include "game/enemies/Wave.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace {

constexpr int kSquadSize = 50;

/// Owns the kill callback of the benchmark's squads.
class Tally : public fw::Component {
 public:
  FW_COMPONENT(Tally)
  int kills = 0;
};

// Builds the ground, the hovercraft node and the squads in the engine's scene, while the soldier
// they copy stays in a separate scene that the engine is never given. Declare it after the engine,
// as the benchmarks do, so that it is destroyed first.
struct Infantry {
  Infantry(fw::Engine& engine, int soldiers) : templates("templates") {
    fw::Scene& scene = engine.scene();
    fw::ProjectSettings& settings = engine.settings();
    settings.SetLayersCollide(9, 9, false);
    settings.SetLayersCollide(9, 6, false);

    fw::SceneObject& ground = scene.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.SetLayer(6);
    // The box is 1 high and centred at -0.5, which puts its top at y = 0.
    ground.node().SetPosition({0, -0.5f, 0});
    ground.AddComponent<fw::BoxCollider>().size = {2000, 1, 2000};
    hovercraft = &scene.CreateObject("Hovercraft").node();

    fw::SceneObject& soldier = templates.CreateObject("Soldier");
    soldier.SetTag("Enemy");
    soldier.SetLayer(9);
    soldier.AddComponent<fw::BoxCollider>().size = {1, 2, 1};
    game::Enemy& enemy = soldier.AddComponent<game::Enemy>();
    fw::SceneObject& body = templates.CreateObject("Body", &soldier.node());
    enemy.skin = &body.AddComponent<fw::MeshRenderer>();

    Tally& tally = scene.CreateObject("Tally").AddComponent<Tally>();
    // The lambda reaches the tally through a handle instead of a captured reference, and the
    // listener also names the tally as its owner.
    const game::DestroyedEvent::Listener callback{
        &tally, [owner = fw::Handle<Tally>(&tally)](int32_t) { ++owner->kills; }};
    // Squads are always full, so the count rounds up: 1000 soldiers make 20 squads, but 120 would
    // make 3 squads of 150. Keep the benchmark arguments multiples of 50, or the items processed
    // will not match the soldiers present.
    for (int placed = 0, i = 0; placed < soldiers; placed += kSquadSize, ++i) {
      fw::SceneObject& locator = scene.CreateObject("Squad" + std::to_string(i));
      // A grid 40 squads wide with 30 units between neighbours. i / 40 is an integer division that
      // picks the row: squad 99 is in column 19 of row 2, at x = 570, z = 60.
      locator.node().SetPosition({static_cast<float>(i % 40) * 30, 2, (i / 40) * 30.0f});
      game::SquadFormation& squad = locator.AddComponent<game::SquadFormation>();
      SetSquadFields(squad, soldier);
      game::Wave wave;
      wave.capacity = kSquadSize;
      wave.waveLocator = &locator.node();
      wave.minFireRate = wave.maxFireRate = 1;
      wave.health = 1;
      wave.enemySize = 1;
      squad.AddEnemies(wave, callback);
      squads.emplace_back(&squad);
    }
  }

  static void SetSquadFields(game::SquadFormation& squad, fw::SceneObject& soldier) {
    // The squad's fields are designer-set; write them the way a scene file does: both spiral
    // factors 1, the soldier as the template.
    struct Writer final : fw::FieldVisitor {
      fw::SceneObject* soldier;
      // Names are ignored, so every float field the squad exposes becomes 1, and a float added to
      // it later would too. Other value types keep their defaults.
      void Value(std::string_view, fw::ValueRef value) override {
        if (auto** f = std::get_if<float*>(&value)) **f = 1.0f;
      }
      // Likewise, each reference visited gets the soldier's id, whatever its name.
      void Reference(std::string_view, fw::ReferenceRef reference) override {
        *reference.id = soldier->handleId();
      }
      void Array(std::string_view, fw::ArrayRef&) override {}
      void Record(std::string_view, fw::RecordRef) override {}
      void Asset(std::string_view, fw::AssetSlot) override {}
    } writer;
    // Must be set before the visit, because Reference dereferences it.
    writer.soldier = &soldier;
    squad.Fields(writer);
  }

  void Engage(bool look) {
    for (auto& squad : squads) squad->LookAtHovercraft(*hovercraft, look);
  }

  fw::Scene templates;
  fw::Node* hovercraft = nullptr;
  std::vector<fw::Handle<game::SquadFormation>> squads;
};

// The ten frames before the loop keep first-frame work out of the timing. Items are soldiers times
// frames, so the rate reads as soldiers handled per second.
void BM_IdleInfantryFrame(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  Infantry infantry(engine, static_cast<int>(state.range(0)));
  engine.RunFrames(10, 1.0 / 60.0);
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IdleInfantryFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_EngagedInfantryFrame(benchmark::State& state) {
  fw::Engine engine(fw::bench::BenchOptions());
  Infantry infantry(engine, static_cast<int>(state.range(0)));
  // Engaged before the warm-up, so the soldiers already have their target when timing starts.
  infantry.Engage(true);
  engine.RunFrames(10, 1.0 / 60.0);
  // Kept outside the loop so the movement adds up: after 600 timed frames the hovercraft is at x =
  // 300.
  float x = 0;
  for (auto _ : state) {
    // The hovercraft keeps moving, so every soldier keeps turning.
    infantry.hovercraft->SetPosition({x += 0.5f, 0, -20});
    engine.RunFrame(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngagedInfantryFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Engine and infantry live inside the loop, so each iteration times their construction and their
// destruction as well as the 20 squads' set-up.
void BM_SquadSetUp(benchmark::State& state) {
  for (auto _ : state) {
    fw::Engine engine(fw::bench::BenchOptions());
    Infantry infantry(engine, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(infantry.squads.size());
  }
}
BENCHMARK(BM_SquadSetUp)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
