#include "app/core/HeadlessRun.h"

#include "app/core/Autopilot.h"
#include "app/core/GameEngine.h"
#include "game/flow/GameManager.h"
#include "platform/analytics.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

const char* StatusName(game::GameManager::Status status) {
  switch (status) {
    case game::GameManager::Status::NOT_STARTED:
      return "NOT_STARTED";
    case game::GameManager::Status::STARTED:
      return "STARTED";
    case game::GameManager::Status::FAILED:
      return "FAILED";
    case game::GameManager::Status::COMPLETED:
      return "COMPLETED";
  }
  return "?";
}

}  // namespace

int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& err) {
  std::string error;
  auto engine = CreateGameEngine(line, &error);
  if (!engine) {
    err << "ferrowisp: " << error << "\n";
    return 1;
  }
  fw::Screen::SetSize(1080, 1920);
  fw::ScriptedInput input;
  engine->input().SetSource(&input);
  Autopilot pilot(input);
  if (!engine->LoadSceneNow(line.scene, &error)) {
    err << "ferrowisp: " << error << "\n";
    return 1;
  }
  for (int frame = 0; frame < line.frames; ++frame) {
    pilot.BeforeFrame(engine->clock().timeAsDouble());
    if (!engine->RunFrame(kFrameSeconds)) {
      err << "ferrowisp: " << engine->fatalError() << "\n";
      return 1;
    }
    // The analytics service becomes ready a moment after start, as a real one would.
    if (frame == 0) engine->analytics().Initialize();
  }
  out << "ferrowisp: " << line.frames << " frames of " << line.scene << ", "
      << engine->clock().time() << " s of game time";
  if (game::GameManager::Instance) {
    const game::PlayerData& record = game::GameManager::PlayerData();
    out << "; status " << StatusName(game::GameManager::status()) << ", level "
        << record.Level() + 1 << ", coins " << record.Coins();
  }
  out << "\n";
  engine->input().SetSource(nullptr);
  return 0;
}

}  // namespace app
