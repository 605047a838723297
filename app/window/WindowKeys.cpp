/*
 * Sorts SDL events into those the window uses itself and those that go on to the game. Handle
 * returns true when an event is used up; on false the frame loop hands it to SdlInput. Quit, pause
 * and screenshot are noted in the shared LoopState for the loop to act on, while fullscreen,
 * overlay and focus changes are made at once.
 */
#include "app/window/WindowKeys.h"

#include "platform/input.h"

namespace app {

bool WindowKeys::Handle(const SDL_Event& e) {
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
        // Only the loss of focus is acted on: getting it back does not resume, which takes a key,
        // a button or a tap.
        Pause(true);
      }
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      if (!state_.paused) return false;
      Pause(false);  // a tap resumes and is not a tap in the game
      return true;
    case SDL_KEYDOWN:
      // Without this, holding Escape would switch the pause on and off. SdlInput drops repeats as
      // well.
      return e.key.repeat ? false : Key(e.key.keysym);
    case SDL_CONTROLLERBUTTONDOWN:
      return ControllerButton(e.cbutton.button);
    default:
      return false;
  }
}

// The two flags must change together. With only the loop's set, input would pile up in the queue
// while the game stands still and reach it all at once on resume.
void WindowKeys::Pause(bool paused) {
  state_.paused = paused;
  input_.SetPaused(paused);
}

bool WindowKeys::Key(const SDL_Keysym& key) {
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
      // Checked before the pause, so Alt+Enter on a paused game switches fullscreen without
      // resuming.
      if (alt) {
        window_.ToggleFullscreen();
        return true;
      }
      if (state_.paused) {
        Pause(false);
        return true;
      }
      focus_.Press(engine_.scene(), input_, w, h);
      // False although the focused button was pressed: the game gets the key event as well.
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
      // Only a request; the loop takes the picture once this pass's frame is drawn.
      state_.screenshot = true;
      return true;
    default:
      return false;
  }
}

bool WindowKeys::ControllerButton(Uint8 button) {
  const int w = fw::Screen::width(), h = fw::Screen::height();
  switch (button) {
    case SDL_CONTROLLER_BUTTON_START:
      Pause(!state_.paused);
      return true;
    case SDL_CONTROLLER_BUTTON_A:
      // The press that resumes does not also press the focused button, as with Enter.
      if (state_.paused) {
        Pause(false);
      } else {
        focus_.Press(engine_.scene(), input_, w, h);
      }
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      // The same flag as Shift+Tab; the opposite buttons below step as plain Tab does.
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

}  // namespace app
