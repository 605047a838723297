#include "app/window/PlayWindow.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/render/Screenshot.h"
#include "app/window/ButtonFocus.h"
#include "app/window/FrameLimiter.h"
#include "app/window/Gamepad.h"
#include "app/window/KeyboardSteering.h"
#include "app/window/LevelStart.h"
#include "app/window/SdlInput.h"
#include "platform/input.h"
#include "platform/storage.h"
#include "platform/ui.h"

namespace app {
namespace {

constexpr int kPausedFramesPerSecond = 20;

// Everything the loop decides between two frames.
struct LoopState {
  bool quit = false;
  bool paused = false;
  bool screenshot = false;
};

std::string ScreenshotPath(fw::Engine& engine) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", std::localtime(&now));
  const std::string folder = engine.storage().persistentDataPath() + "/screenshots";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  for (int n = 0;; ++n) {
    const std::string path =
        folder + "/ferrowisp-" + stamp + (n ? "-" + std::to_string(n) : "") + ".png";
    if (!std::filesystem::exists(path)) return path;
  }
}

// Keys and buttons that belong to the window rather than the game.
class WindowKeys {
 public:
  WindowKeys(fw::Engine& engine, GlWindow& window, GameRenderer& renderer, SdlInput& input,
             ButtonFocus& focus, LoopState& state)
      : engine_(engine),
        window_(window),
        renderer_(renderer),
        input_(input),
        focus_(focus),
        state_(state) {}

  // True when the event was the window's and must not reach the game.
  bool Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        state_.quit = true;
        return true;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        Pause(true);
        return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          Pause(true);
        }
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_FINGERDOWN:
        if (!state_.paused) return false;
        Pause(false);  // a tap resumes and is not a tap in the game
        return true;
      case SDL_KEYDOWN:
        return e.key.repeat ? false : Key(e.key.keysym);
      case SDL_CONTROLLERBUTTONDOWN:
        return ControllerButton(e.cbutton.button);
      default:
        return false;
    }
  }

 private:
  void Pause(bool paused) {
    state_.paused = paused;
    input_.SetPaused(paused);
  }

  bool Key(const SDL_Keysym& key) {
    const bool alt = (key.mod & KMOD_ALT) != 0;
    const int w = fw::Screen::width(), h = fw::Screen::height();
    switch (key.scancode) {
      case SDL_SCANCODE_ESCAPE:
        Pause(!state_.paused);
        return true;
      case SDL_SCANCODE_F11:
        window_.ToggleFullscreen();
        return true;
      case SDL_SCANCODE_RETURN:
      case SDL_SCANCODE_KP_ENTER:
        if (alt) {
          window_.ToggleFullscreen();
          return true;
        }
        if (state_.paused) {
          Pause(false);
          return true;
        }
        focus_.Press(engine_.scene(), input_, w, h);
        return false;
      case SDL_SCANCODE_SPACE:
        if (!state_.paused) focus_.Press(engine_.scene(), input_, w, h);
        return false;
      case SDL_SCANCODE_TAB:
        if (!state_.paused) focus_.Step(engine_.scene(), (key.mod & KMOD_SHIFT) != 0);
        return false;
      case SDL_SCANCODE_F3:
        renderer_.overlay().statistics = !renderer_.overlay().statistics;
        return true;
      case SDL_SCANCODE_F4:
        renderer_.overlay().colliders = !renderer_.overlay().colliders;
        return true;
      case SDL_SCANCODE_F12:
        state_.screenshot = true;
        return true;
      default:
        return false;
    }
  }

  bool ControllerButton(Uint8 button) {
    const int w = fw::Screen::width(), h = fw::Screen::height();
    switch (button) {
      case SDL_CONTROLLER_BUTTON_START:
        Pause(!state_.paused);
        return true;
      case SDL_CONTROLLER_BUTTON_A:
        if (state_.paused) {
          Pause(false);
        } else {
          focus_.Press(engine_.scene(), input_, w, h);
        }
        return true;
      case SDL_CONTROLLER_BUTTON_DPAD_UP:
      case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        focus_.Step(engine_.scene(), true);
        return true;
      case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        focus_.Step(engine_.scene(), false);
        return true;
      default:
        return false;
    }
  }

  fw::Engine& engine_;
  GlWindow& window_;
  GameRenderer& renderer_;
  SdlInput& input_;
  ButtonFocus& focus_;
  LoopState& state_;
};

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
    FollowWindowSize(window, input);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      gamepad.Handle(e);
      if (!keys.Handle(e)) input.Handle(e);
    }
    if (state.quit) break;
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
    if (state.screenshot) {
      state.screenshot = false;
      std::string error;
      const std::string path = ScreenshotPath(engine);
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
      frameSeconds = waited;
    }
    wasPaused = state.paused;
  }
  engine.SetRenderer(nullptr);
  engine.input().SetSource(nullptr);
  return code;
}

}  // namespace app
