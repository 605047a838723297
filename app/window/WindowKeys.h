#pragma once
// The keys and gamepad buttons that belong to the window rather than the game: Escape and the
// gamepad's Start pause and resume (so do a tap, a click and Enter while paused), F11 and
// Alt+Enter toggle fullscreen, F3 the statistics, F4 the colliders, F12 asks for a screenshot;
// Tab and the gamepad's shoulders and pad move the button focus, Enter, Space and the gamepad's
// A press the focused button. Losing focus, being minimised or going to the background pause.

#include <SDL_events.h>

#include "app/render/GameRenderer.h"
#include "app/window/ButtonFocus.h"
#include "app/window/GlWindow.h"
#include "app/window/SdlInput.h"
#include "platform/engine.h"

namespace app {

/// Everything the loop decides between two frames.
struct LoopState {
  bool quit = false;
  bool paused = false;
  bool screenshot = false;
};

/// The window's own handling of events.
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

  /// True when the event was the window's and must not reach the game.
  bool Handle(const SDL_Event& e);

 private:
  void Pause(bool paused);
  bool Key(const SDL_Keysym& key);
  bool ControllerButton(Uint8 button);

  fw::Engine& engine_;
  GlWindow& window_;
  GameRenderer& renderer_;
  SdlInput& input_;
  ButtonFocus& focus_;
  LoopState& state_;
};

}  // namespace app
