#pragma once
// SDL's physical keys onto the engine's key codes.

#include <SDL_scancode.h>

#include <optional>

#include "platform/input.h"

namespace app {

/// The engine's key for an SDL scancode, or none for a key the engine does not list.
std::optional<fw::KeyCode> KeyFromScancode(SDL_Scancode scancode);

}  // namespace app
