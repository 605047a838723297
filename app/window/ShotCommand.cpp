/*
 * Plays a level offscreen under the autopilot and writes its last frame as a PNG. Before each step
 * the pilot acts on a scripted input that serves as the engine's input source. The step is a fixed
 * 1/60 s, so the game time covered does not depend on the machine's speed.
 */
#include "app/window/ShotCommand.h"

#include <algorithm>
#include <cmath>

#include "app/core/Autopilot.h"
#include "app/core/GameEngine.h"
#include "app/window/LevelStart.h"
#include "app/window/OffscreenLevel.h"
#include "platform/input.h"

namespace app {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

int RunShot(const CommandLine& line, std::ostream& out, std::ostream& err) {
  std::optional<OffscreenLevel> level = OpenOffscreenLevel(line, "shot", err);
  if (!level) return 1;
  OffscreenView* view = level->view.get();
  fw::Engine* engine = level->engine.get();
  fw::ScriptedInput input;
  engine->input().SetSource(&input);
  Autopilot pilot(input);
  const double seconds = line.view.seconds.value_or(kDefaultShotSeconds);
  // Rounded, because the division may land just below a whole number; 8 seconds give 480 frames.
  // At least one frame runs, so 0 seconds still draws a picture.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
  for (int frame = 0; frame < frames; ++frame) {
    // Only the last frame is drawn: the shot shows where the run got to.
    if (frame == frames - 1) engine->SetRenderer(&view->renderer());
    // Called with the time before the step, so the pilot's input is in place when the frame runs.
    pilot.BeforeFrame(engine->clock().timeAsDouble());
    if (!RunGameFrame(*engine, kFrameSeconds)) {
      err << "ferrowisp: " << engine->fatalError() << "\n";
      return 1;
    }
  }
  engine->SetRenderer(nullptr);
  engine->input().SetSource(nullptr);
  std::string error;
  if (!WritePng(view->Read(), line.view.out, &error)) {
    err << "ferrowisp: shot: " << error << "\n";
    return 1;
  }
  out << "ferrowisp: wrote " << line.view.out << " (" << view->width() << "x" << view->height()
      << ", " << engine->clock().time() << " s of " << line.scene << ")\n";
  return 0;
}

}  // namespace app
