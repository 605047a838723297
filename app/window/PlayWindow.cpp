/*
 * Drives the windowed game: each pass takes in the window's size and SDL's events, steps or merely
 * redraws the game, shows the result and waits for the next frame. WindowKeys sees an event before
 * SdlInput does and passes quit, pause and screenshot requests to the loop through the shared
 * LoopState. The time the limiter measures in one pass becomes the length of the next game frame.
 */
#include "app/window/PlayWindow.h"

#include <SDL.h>

#include "app/render/Screenshot.h"
#include "app/window/ButtonFocus.h"
#include "app/window/FrameLimiter.h"
#include "app/window/Gamepad.h"
#include "app/window/KeyboardSteering.h"
#include "app/window/LevelStart.h"
#include "app/window/ScreenshotFiles.h"
#include "app/window/SdlInput.h"
#include "app/window/WindowKeys.h"
#include "platform/input.h"
#include "platform/storage.h"
#include "platform/ui.h"

namespace app {
namespace {

// Slow enough to spare the machine while nothing moves, yet a resume is noticed within about 50
// ms.
constexpr int kPausedFramesPerSecond = 20;

// The screen follows the window's drawable size; input converts points with the same ratio.
void FollowWindowSize(GlWindow& window, SdlInput& input) {
  int w = 0, h = 0;
  window.DrawableSize(w, h);
  if (w != fw::Screen::width() || h != fw::Screen::height()) fw::Screen::SetSize(w, h);
  input.SetViewport(window.PixelsPerPoint(), h);
}

}  // namespace

int RunWindowLoop(fw::Engine& engine, GlWindow& window, GameRenderer& renderer, std::ostream& out,
                  std::ostream& err) {
  SdlInput input;
  ButtonFocus focus;
  KeyboardSteering steering;
  Gamepad gamepad;
  FrameLimiter limiter;
  LoopState state;
  WindowKeys keys(engine, window, renderer, input, focus, state);
  fw::Screen::SetDpi(window.Dpi());
  engine.input().SetSource(&input);
  engine.SetRenderer(&renderer);
  double frameSeconds = 1.0 / 60.0;
  bool wasPaused = false;
  int code = 0;
  while (!state.quit) {
    // Comes before the events, so their positions are converted with the current size.
    FollowWindowSize(window, input);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      gamepad.Handle(e);
      // An event that WindowKeys claims does not reach the game; the gamepad has seen it either
      // way.
      if (!keys.Handle(e)) input.Handle(e);
    }
    if (state.quit) break;
    // Runs after the events, so it sees the keys as they are now, and before the step, so the
    // finger's event is queued for this frame.
    steering.Update(input, gamepad.LeftStick(), engine.scene(), fw::Screen::width(),
                    fw::Screen::height());
    RenderOverlay& overlay = renderer.overlay();
    overlay.paused = state.paused;
    overlay.focused = focus.focused();
    overlay.frameSeconds = frameSeconds;
    if (state.paused) {
      // The engine does not step; the canvases still follow a resized window.
      for (fw::Canvas* canvas : fw::Canvas::InDrawOrder(engine.scene())) canvas->UpdateLayout();
      renderer.Render(engine);
    } else if (!RunGameFrame(engine, frameSeconds)) {
      err << "ferrowisp: " << engine.fatalError() << "\n";
      code = 1;
      break;
    }
    // Taken before Swap, after which GL leaves the back buffer's contents undefined. A failed
    // write is reported and the game goes on.
    if (state.screenshot) {
      state.screenshot = false;
      std::string error;
      const std::string path =
          NextScreenshotPath(engine.storage().persistentDataPath() + "/screenshots");
      if (WritePng(ReadFrame(fw::Screen::width(), fw::Screen::height()), path, &error)) {
        out << "ferrowisp: screenshot " << path << std::endl;
      } else {
        err << "ferrowisp: " << error << "\n";
      }
    }
    window.Swap();
    const int target = state.paused ? kPausedFramesPerSecond : engine.clock().targetFrameRate();
    const double waited = limiter.Wait(target);
    // The time spent paused is no game time: the first frame after it is an ordinary one.
    if (wasPaused && !state.paused) {
      limiter.Restart();
      frameSeconds = 1.0 / 60.0;
    } else if (!state.paused) {
      // A paused pass reaches neither branch, so the pass that resumes still steps by the length
      // measured before the pause.
      frameSeconds = waited;
    }
    wasPaused = state.paused;
  }
  // The input source is a local of this function and the engine outlives it, so the engine must
  // let go of it here, after a fatal error as well.
  engine.SetRenderer(nullptr);
  engine.input().SetSource(nullptr);
  return code;
}

}  // namespace app
