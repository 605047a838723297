#include "app/core/HeadlessRun.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/core/Autopilot.h"
#include "app/core/GameEngine.h"
#include "app/core/LevelWatch.h"
#include "app/core/ProgressLine.h"
#include "app/core/SimReport.h"
#include "game/flow/GameManager.h"
#include "platform/analytics.h"
#include "platform/assets.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/storage.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// The screen the sim plays on: a portrait phone.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
// A result panel that has not led to the next level after this long means the pilot is stuck;
// the level is restarted as a player would restart the game.
constexpr double kResultPanelLimit = 60;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A new folder under $TMPDIR (or /tmp), or "" and the reason.
std::string NewTemporaryFolder(std::string* error) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/ferrowisp-sim-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    *error = "cannot make a temporary data folder " + pattern + ": " + std::strerror(errno);
    return {};
  }
  return pattern;
}

// Plays one level from its scene load to the next scene load; false on a fatal engine error.
bool PlayLevel(fw::Engine& engine, Autopilot& pilot, const CommandLine& line,
               ProgressLine& progress, LevelResult& result) {
  const Clock::time_point wallStart = Clock::now();
  LevelWatch watch(*game::GameManager::Instance, engine.clock().timeAsDouble());
  double watched = engine.clock().timeAsDouble();
  uint64_t frames = 0;
  bool restarting = false;
  for (;;) {
    pilot.BeforeFrame(engine.clock().timeAsDouble());
    if (!engine.RunFrame(line.frameSeconds)) return false;
    ++frames;
    // The analytics service becomes ready a moment after start, as a real one would.
    if (engine.clock().frameCount() == 1) engine.analytics().Initialize();
    if (!watch.Watches(game::GameManager::Instance.Get())) break;
    watched = engine.clock().timeAsDouble();
    watch.AfterFrame(watched);
    progress.Show(watch.level(), watch.Played(watched), watch.kills(), watch.enemies(),
                  watch.health());
    if (!restarting && (watch.OutOfTime(watched, line.maxGameSeconds) ||
                        watch.SinceFinished(watched) > kResultPanelLimit)) {
      engine.LoadScene(line.scene);
      restarting = true;
    }
  }
  result = watch.Result(watched);
  result.frames = frames;
  // The next level's manager has just read the save file: the progress it carries on.
  const game::PlayerData& record = game::GameManager::PlayerData();
  result.coins = record.Coins();
  result.weaponLevel = record.weaponLevel;
  result.healthLevel = record.healthLevel;
  result.wallSeconds = SecondsSince(wallStart);
  return true;
}

}  // namespace

int RunHeadless(const CommandLine& given, std::ostream& out, std::ostream& err) {
  CommandLine line = given;
  std::string error;
  if (line.dataDir.empty()) {
    line.dataDir = NewTemporaryFolder(&error);
    if (line.dataDir.empty()) {
      err << "ferrowisp: " << error << "\n";
      return 1;
    }
    err << "ferrowisp: the save file and the analytics log go to " << line.dataDir
        << " (--data-dir names another folder)\n";
  } else if (const std::string problem = fw::Storage(line.dataDir).DataFolderProblem();
             !problem.empty()) {
    err << "ferrowisp: --data-dir: " << problem << "\n";
    return 1;
  }
  auto engine = CreateGameEngine(line, &error);
  if (!engine) {
    err << "ferrowisp: " << error << "\n";
    return 1;
  }
  // Built here rather than through LoadSceneNow, which also logs the problem.
  std::unique_ptr<fw::Scene> scene = engine->assets().BuildScene(line.scene, &error);
  if (!scene) {
    err << "ferrowisp: " << error << "\n";
    return 1;
  }
  fw::Screen::SetSize(kScreenWidth, kScreenHeight);
  fw::Random::SetSeed(line.seed);
  fw::ScriptedInput input;
  engine->input().SetSource(&input);
  Autopilot pilot(input, line.seed);
  engine->ReplaceScene(std::move(scene));
  if (!game::GameManager::Instance) {
    err << "ferrowisp: the scene " << line.scene
        << " has no game manager; sim plays the game's level scenes\n";
    engine->input().SetSource(nullptr);
    return 1;
  }

  SimReport report(out, line.json);
  ProgressLine progress(err, !line.json && StderrIsTerminal());
  const Clock::time_point wallStart = Clock::now();
  int status = 0;
  for (int level = 0; level < line.levels; ++level) {
    LevelResult result;
    if (!PlayLevel(*engine, pilot, line, progress, result)) {
      progress.Clear();
      err << "ferrowisp: " << engine->fatalError() << "\n";
      status = 1;
      break;
    }
    progress.Clear();
    report.Level(result);
  }
  if (status == 0) report.Summary(SecondsSince(wallStart), engine->clock().timeAsDouble());
  engine->input().SetSource(nullptr);
  return status;
}

}  // namespace app
