/*
 * Plays one scene with no window: it settles the data folder, builds the engine and the scene,
 * then lets the autopilot and the engine take turns for a fixed number of frames. Anything that
 * can be refused is tested before the first frame, the data folder first. The closing line is read
 * from the game's state after the last frame.
 */
#include "app/core/HeadlessRun.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/core/Autopilot.h"
#include "app/core/GameEngine.h"
#include "game/flow/GameManager.h"
#include "platform/analytics.h"
#include "platform/assets.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/storage.h"

namespace app {
namespace {

// Game time does not follow the wall clock: 600 frames are handed 10 seconds however long they
// take to compute.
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

// A new folder under $TMPDIR (or /tmp), or "" and the reason.
std::string NewTemporaryFolder(std::string* error) {
  const char* tmp = std::getenv("TMPDIR");
  // A TMPDIR that is not an absolute path is ignored. mkdtemp replaces the six X's in place, so on
  // success `pattern` holds the name of the folder it made.
  std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/ferrowisp-sim-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    *error = "cannot make a temporary data folder " + pattern + ": " + std::strerror(errno);
    return {};
  }
  return pattern;
}

}  // namespace

int RunHeadless(const CommandLine& given, std::ostream& out, std::ostream& err) {
  // A copy, because the data folder may be filled in below and the engine reads it from the
  // command line.
  CommandLine line = given;
  std::string error;
  if (line.dataDir.empty()) {
    line.dataDir = NewTemporaryFolder(&error);
    if (line.dataDir.empty()) {
      err << "ferrowisp: " << error << "\n";
      return 1;
    }
    out << "ferrowisp: the save file and the analytics log go to " << line.dataDir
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
  // The autopilot works out its taps from this size: its tap on the menu lands at (540, 960).
  fw::Screen::SetSize(1080, 1920);
  fw::ScriptedInput input;
  engine->input().SetSource(&input);
  Autopilot pilot(input);
  engine->ReplaceScene(std::move(scene));
  for (int frame = 0; frame < line.frames; ++frame) {
    // The pilot goes first, so that the input it queues is there for the frame about to run.
    pilot.BeforeFrame(engine->clock().timeAsDouble());
    if (!engine->RunFrame(kFrameSeconds)) {
      err << "ferrowisp: " << engine->fatalError() << "\n";
      return 1;
    }
    // The analytics service becomes ready a moment after start, as a real one would.
    if (frame == 0) engine->analytics().Initialize();
  }
  // The autopilot only starts the level: the state at the end is all there is to tell.
  out << "ferrowisp: ran " << line.frames << " frames of " << line.scene << " ("
      << engine->clock().time() << " s of game time)";
  // A scene without a game manager has no level state, and the line then ends after the game time.
  if (game::GameManager::Instance) {
    const game::PlayerData& record = game::GameManager::PlayerData();
    // Levels are stored from 0 and shown from 1.
    out << "; at the end: status " << StatusName(game::GameManager::status()) << ", level "
        << record.Level() + 1 << ", coins " << record.Coins();
  }
  out << "\n";
  // `input` is destroyed before `engine`, so the engine has to let go of it first.
  engine->input().SetSource(nullptr);
  return 0;
}

}  // namespace app
