/*
 * Turns SDL's physical key positions into the engine's key codes. Letters, digits and function
 * keys are mapped by distance from the start of their range, the remaining keys one by one in a
 * switch. A key with no counterpart gives nullopt, which SdlInput::Handle takes as no event at
 * all.
 */
#include "app/window/KeyMap.h"

namespace app {

std::optional<fw::KeyCode> KeyFromScancode(SDL_Scancode s) {
  using fw::KeyCode;
  // Holds only while the engine's codes from `first` on are consecutive: SDL's D is 3 past A, so
  // it becomes the code 3 past kA.
  auto offset = [](KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
  };
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return offset(KeyCode::kA, s - SDL_SCANCODE_A);
  // SDL lists 1..9 then 0; the engine lists 0..9.
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return offset(KeyCode::k1, s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0) return KeyCode::k0;
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) {
    return offset(KeyCode::kF1, s - SDL_SCANCODE_F1);
  }
  switch (s) {
    case SDL_SCANCODE_UP:
      return KeyCode::kUp;
    case SDL_SCANCODE_DOWN:
      return KeyCode::kDown;
    case SDL_SCANCODE_LEFT:
      return KeyCode::kLeft;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::kRight;
    case SDL_SCANCODE_SPACE:
      return KeyCode::kSpace;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::kEscape;
    // Both Enter keys share one engine code, so releasing either one counts as releasing the key.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::kReturn;
    case SDL_SCANCODE_TAB:
      return KeyCode::kTab;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::kBackspace;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::kLeftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::kRightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::kLeftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::kRightControl;
    case SDL_SCANCODE_LALT:
      return KeyCode::kLeftAlt;
    case SDL_SCANCODE_RALT:
      return KeyCode::kRightAlt;
    default:
      return std::nullopt;
  }
}

}  // namespace app
