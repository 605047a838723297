/*
 * Runs the level in fixed steps of a sixtieth of a second, with the autopilot feeding a scripted
 * input and the limiter holding the loop to real time. The renderer is attached only for frames
 * that will be saved, and the others run without drawing. Game time schedules the screenshots and
 * the end of the run, while real time paces the status line.
 */
#include "app/window/HeadlessPlay.h"

#include <SDL_events.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/core/Autopilot.h"
#include "app/core/GameEngine.h"
#include "app/window/FrameLimiter.h"
#include "app/window/LevelStart.h"
#include "app/window/OffscreenLevel.h"
#include "app/window/ScreenshotFiles.h"
#include "platform/input.h"
#include "platform/storage.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kStatusSeconds = 0.25;

std::string ShotFolder(fw::Engine& engine) {
  return engine.storage().persistentDataPath() + "/screenshots/autopilot-" + TimeStamp();
}

bool QuitRequested() {
  SDL_Event e;
  // Other events are discarded, which also keeps SDL's queue from filling up.
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return true;
  }
  return false;
}

}  // namespace

int RunHeadlessPlay(const CommandLine& line, std::ostream& out, std::ostream& err) {
  std::optional<OffscreenLevel> level = OpenOffscreenLevel(line, "play", err);
  if (!level) return 1;
  OffscreenView* view = level->view.get();
  fw::Engine* engine = level->engine.get();
  std::string error;
  const std::string folder = ShotFolder(*engine);
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  // A folder that already exists is not an error here.
  if (made) {
    err << "ferrowisp: play: cannot make " << folder << ": " << made.message() << "\n";
    return 1;
  }
  out << "ferrowisp: no display, so the autopilot plays headless; a screenshot every "
      << kHeadlessShotSeconds << " game seconds goes to " << folder << " (Ctrl+C stops)"
      << std::endl;
  fw::ScriptedInput input;
  engine->input().SetSource(&input);
  Autopilot pilot(input);
  FrameLimiter limiter;
  const bool terminal = isatty(STDOUT_FILENO) != 0;
  double nextShot = kHeadlessShotSeconds;
  double nextStatus = 0;
  int shots = 0;
  int code = 0;
  for (;;) {
    if (QuitRequested()) break;
    if (line.view.seconds && engine->clock().time() >= *line.view.seconds) break;
    // Looks one step ahead, because the renderer must be in place before the frame runs. With a
    // shot due at 10 s, the frame starting at about 9.983 s is drawn.
    const bool shoot = engine->clock().timeAsDouble() + kFrameSeconds >= nextShot;
    engine->SetRenderer(shoot ? &view->renderer() : nullptr);
    pilot.BeforeFrame(engine->clock().timeAsDouble());
    if (!RunGameFrame(*engine, kFrameSeconds)) {
      err << "\nferrowisp: " << engine->fatalError() << "\n";
      code = 1;
      break;
    }
    if (shoot) {
      // Advancing from the due time, not from the current time, keeps the shots from drifting.
      nextShot += kHeadlessShotSeconds;
      char name[32];
      std::snprintf(name, sizeof(name), "/shot-%04d.png", ++shots);
      // A failed write is reported but does not end the run, and its number still counts in the
      // total.
      if (!WritePng(view->Read(), folder + name, &error)) err << "\nferrowisp: " << error << "\n";
      if (!terminal)
        out << LevelStatusLine(*engine, pilot.enemies()) << "  -> " << folder << name << std::endl;
    }
    const double now = engine->clock().realtimeSinceStartup();
    if (terminal && now >= nextStatus) {
      nextStatus = now + kStatusSeconds;
      out << "\r\033[K" << LevelStatusLine(*engine, pilot.enemies()) << std::flush;
    }
    limiter.Wait(60);
  }
  if (terminal) out << "\n";
  out << "ferrowisp: " << shots << " screenshots in " << folder << "\n";
  engine->SetRenderer(nullptr);
  // The engine outlives `input`, which is destroyed first on return, so it must not keep a pointer
  // to it.
  engine->input().SetSource(nullptr);
  return code;
}

}  // namespace app
