/*
 * Creates the engine with its level scene, runs it frame by frame and describes the run in a line
 * of text. StartLevel gives back nullptr as soon as the engine or the scene fails, with the engine
 * already made being destroyed on the way out. RunGameFrame wraps the engine's own step, so that
 * analytics is initialised once, after a first frame that succeeded.
 */
#include "app/window/LevelStart.h"

#include <cmath>
#include <cstdio>

#include "app/core/GameEngine.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/hovercraft/HovercraftControl.h"
#include "platform/analytics.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace app {
namespace {

const char* StateName(game::GameManager::Status status) {
  switch (status) {
    case game::GameManager::Status::NOT_STARTED:
      return "menu";
    case game::GameManager::Status::STARTED:
      return "playing";
    case game::GameManager::Status::FAILED:
      return "failed";
    case game::GameManager::Status::COMPLETED:
      return "won";
  }
  return "?";
}

}  // namespace

std::unique_ptr<fw::Engine> StartLevel(const CommandLine& line, std::string* error) {
  auto engine = CreateGameEngine(line, error);
  if (!engine) return nullptr;
  // Seeded before the scene is built, so random draws made while building it follow the seed too.
  // Without a seed the generator is left as it is.
  if (line.view.seed) fw::Random::SetSeed(*line.view.seed);
  // Built here rather than through LoadSceneNow, which also logs the problem the caller prints.
  std::unique_ptr<fw::Scene> scene = engine->assets().BuildScene(line.scene, error);
  if (!scene) return nullptr;
  engine->ReplaceScene(std::move(scene));
  return engine;
}

bool RunGameFrame(fw::Engine& engine, double realSeconds) {
  // Read before RunFrame, since the count may have moved on afterwards and the first frame could
  // no longer be told from later ones.
  const bool first = engine.clock().frameCount() == 0;
  if (!engine.RunFrame(realSeconds)) return false;
  if (first) engine.analytics().Initialize();
  return true;
}

std::string LevelStatusLine(fw::Engine& engine, const LevelEnemies& enemies) {
  std::string line;
  char part[96];
  if (game::GameManager::Instance) {
    // The stored level counts from zero: 0 is shown as "level 1".
    std::snprintf(part, sizeof(part), "level %d  %s", game::GameManager::PlayerData().Level() + 1,
                  StateName(game::GameManager::status()));
    line += part;
  } else {
    line += engine.scene().name();
  }
  // A scene with no enemies leaves the kills out rather than show 0/0.
  if (enemies.total() > 0) {
    std::snprintf(part, sizeof(part), "  kills %zu/%zu", enemies.Killed(), enemies.total());
    line += part;
  }
  const fw::Scene& scene = engine.scene();
  if (const auto* hovercraft = scene.FindObjectOfType<game::HovercraftControl>()) {
    // Health is a fraction, shown as a percentage rounded to the nearest whole: 0.756 gives 76%,
    // and 0.004 already reads 0%.
    std::snprintf(part, sizeof(part), "  health %d%%",
                  static_cast<int>(std::lround(hovercraft->health * 100)));
    line += part;
  }
  if (const auto* enemies = scene.FindObjectOfType<game::EnemyManager>()) {
    std::snprintf(part, sizeof(part), "  cash $%d", enemies->totalCashCollected);
    line += part;
  }
  std::snprintf(part, sizeof(part), "  %.1f s", engine.clock().time());
  line += part;
  return line;
}

}  // namespace app
